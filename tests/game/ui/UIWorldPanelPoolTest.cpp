// The pools of what floats over the restaurant: one element per target and kind, the same one
// back on a second ask without starting it again, returns that find nothing do nothing, and a
// clear that hides everything and hands it back, kind by kind, to the next asks.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/save/UserDataManager.h"
#include "game/ui/UIGuideController.h"
#include "game/ui/UIIndicatorController.h"
#include "game/ui/UIIndicatorShip.h"
#include "game/ui/UIIndicatorThink.h"
#include "game/ui/UIIndicatorVIP.h"
#include "game/ui/UIPayController.h"
#include "game/ui/UIPayInteraction.h"
#include "game/ui/UIPayWorker.h"
#include "game/ui/UIWorldPanels.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

// Checks the three controllers that lend out floating elements, namely pay panels, guide arrows
// and indicators, on bare scene objects without a running game. An element is asked for by target
// and kind, stays in use until it is returned or everything is cleared, and then waits hidden for
// the next ask of its kind. Reuse is proved by comparing addresses and by counting the elements in
// the scene. Targets are plain transforms made by Spot, and two spots of the same name are still
// two targets.
class WorldPanelPools : public ::testing::Test {
  protected:
    WorldPanelPools() { UserDataManager::instance(); }
    engine::Transform* Spot(const std::string& name) { return f.Make(name)->transform(); }
    template <class T>
    int Count() {
        // The true argument includes inactive objects, so elements waiting hidden in a pool are
        // counted too.
        return static_cast<int>(f.engine.scene().FindObjectsOfType<T>(true).size());
    }
    test::EngineFixture f;
};

TEST_F(WorldPanelPools, ASecondAskGivesTheSamePanelUntouchedAndAReturnWithoutPanelDoesNothing) {
    UIPayController* pay = UIPayController::instance();
    engine::Transform* spot = Spot("Spot");
    UIPayWorker* panel = pay->GenerateUIPayWorkerIndicator(spot);
    ASSERT_NE(panel, nullptr);
    // The half-filled gauge serves as a marker: initialising the panel would set it back to 0, as
    // the end of this test shows.
    panel->SetInteractionGauge(0.5f);
    EXPECT_EQ(pay->GenerateUIPayWorkerIndicator(spot), panel);
    EXPECT_EQ(panel->InteractionGauge, 0.5f) << "not initialised again";
    EXPECT_EQ(pay->UseCount(), 1);

    // Two returns that must miss: the right spot with the wrong kind, then the right kind with a
    // spot that has no panel. Either one taking effect would lower the use count or hide the
    // panel.
    pay->ReturnIndicator(spot);  // the spot has a worker panel, not a plain one
    pay->ReturnUIPayWorkerIndicator(Spot("Elsewhere"));
    EXPECT_EQ(pay->UseCount(), 1);
    EXPECT_TRUE(panel->gameObject()->activeSelf());

    pay->ReturnUIPayWorkerIndicator(spot);
    EXPECT_EQ(pay->UseCount(), 0);
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "a returned panel waits hidden";
    // The only idle worker panel is the one just returned, so the same address must come back for
    // a different spot.
    EXPECT_EQ(pay->GenerateUIPayWorkerIndicator(Spot("Next")), panel) << "and serves the next spot";
    EXPECT_EQ(panel->InteractionGauge, 0) << "started afresh for it";
}

TEST_F(WorldPanelPools, AfterAClearEveryKindReusesItsOwnElementsBeforeMakingNewOnes) {
    UIPayController* pay = UIPayController::instance();
    UIGuideController* guide = UIGuideController::instance();
    UIIndicatorController* indicators = UIIndicatorController::instance();
    engine::Transform* a = Spot("A");
    engine::Transform* b = Spot("B");
    // Seven elements of seven kinds, kept as bare addresses because their types differ. Spots a
    // and b each carry elements from more than one controller, so one target may hold several
    // kinds at once.
    std::set<const void*> before = {pay->GenerateUIPayIndicator(a),
                                    pay->GenerateUIPayWorkerIndicator(b),
                                    pay->GenerateUIPayInteractionIndicator(Spot("C")),
                                    guide->GenerateUIGuideIndicator(a),
                                    indicators->GenerateIndicatorThinkIndicator(a),
                                    indicators->GenerateIndicatorVIPIndicator(b),
                                    indicators->GenerateIndicatorShipIndicator(Spot("Ship"))};
    // A set drops duplicates, so a size of seven means no two asks shared an element.
    ASSERT_EQ(before.size(), 7u);
    ASSERT_EQ(before.count(nullptr), 0u);
    // UIFollow is the base these kinds share, so one count covers all three controllers.
    const int made = Count<UIFollow>();

    UIWorldPanels::Clear();  // what a travel does
    EXPECT_EQ(pay->UseCount(), 0);
    EXPECT_TRUE(guide->UseList().empty());
    EXPECT_TRUE(indicators->UseList().empty());
    // Without the true argument the search returns active objects only; an empty result means that
    // nothing is left showing.
    EXPECT_TRUE(f.engine.scene().FindObjectsOfType<UIFollow>().empty()) << "every element hidden";
    // An entry left in the map would hand a later ask for this target its old, hidden panel.
    EXPECT_EQ(pay->Find(a), nullptr) << "the maps are empty";

    // New targets of the next restaurant, asked in another order: each kind gets its own back.
    engine::Transform* x = Spot("X");
    engine::Transform* y = Spot("Y");
    // The ship was asked for last before the clear and comes first now. A pool that handed out
    // whichever element was idle, whatever its kind, would be caught by this change of order.
    UIIndicatorShip* ship = indicators->GenerateIndicatorShipIndicator(x);
    UIPayInteraction* station = pay->GenerateUIPayInteractionIndicator(x);
    UIIndicatorVIP* vip = indicators->GenerateIndicatorVIPIndicator(y);
    UIPayWorker* worker = pay->GenerateUIPayWorkerIndicator(y);
    UIPay* plain = pay->GenerateUIPayIndicator(Spot("Z"));
    UIIndicatorThink* think = indicators->GenerateIndicatorThinkIndicator(y);
    UIIndicator* arrow = guide->GenerateUIGuideIndicator(x);
    for (const void* e :
         {static_cast<const void*>(ship), static_cast<const void*>(station), static_cast<const void*>(vip),
          static_cast<const void*>(worker), static_cast<const void*>(plain), static_cast<const void*>(think),
          static_cast<const void*>(arrow)})
        EXPECT_EQ(before.count(e), 1u) << "a pooled element, not a new one";
    // A worker panel is also a UIPay, so the pointer's type alone would not reveal a mix-up
    // between the two pools.
    EXPECT_EQ(dynamic_cast<UIPayWorker*>(plain), nullptr) << "a plain panel is not a worker panel";
    EXPECT_EQ(Count<UIFollow>(), made) << "nothing new was made";
    EXPECT_EQ(arrow->Target(), x) << "started on its new target";
}

TEST_F(WorldPanelPools, APanelShowsItsPriceOrTheFreeLabelAndHidesWithItsSpot) {
    UIPayController* pay = UIPayController::instance();
    engine::Transform* spot = Spot("Spot");
    UIPay* panel = pay->GenerateUIPayIndicator(spot);
    panel->SetValue(1500);
    EXPECT_FALSE(panel->ShowFree);
    // Thousands are shortened to two decimals: 1500 / 1000 gives 1.50k.
    EXPECT_EQ(panel->ValueText(), "1.50k");
    panel->SetValue(0);
    EXPECT_TRUE(panel->ShowFree) << "nothing left to pay: the free label";
    EXPECT_TRUE(panel->ValueText().empty());
    // Visibility is read after a frame here and below, since the panel picks up its spot's state
    // as frames run.
    f.Frames(1);
    EXPECT_TRUE(panel->Visible());
    spot->gameObject()->SetActive(false);
    f.Frames(1);
    EXPECT_FALSE(panel->Visible()) << "a hidden spot hides its price";
}

TEST_F(WorldPanelPools, AStaffPanelIsWhiteWithoutTheVideoBadgeExactlyWhenThePlayerCanPay) {
    // The edge matters most: money equal to the price is enough, and one coin short is not.
    struct Case {
        int money, price;
        bool affordable;
    } cases[] = {{100, 100, true}, {100, 99, true}, {100, 101, false}, {0, 50, false}};
    UIPayController* pay = UIPayController::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.money) + " for " + std::to_string(c.price));
        // Money is set before the price, so the panel's look is worked out from this case's sum.
        UserDataManager::instance()->SetMoney(c.money);
        // A new spot each time round, and nothing is returned, so no case sees a panel already
        // coloured by the one before.
        UIPayWorker* panel = pay->GenerateUIPayWorkerIndicator(Spot("Hire"));
        panel->SetValue(c.price);
        EXPECT_EQ(panel->EnableBuy(), c.affordable);
        EXPECT_EQ(panel->AdsShown, !c.affordable);
        EXPECT_EQ(panel->ValueColor, c.affordable ? engine::Vec4(1, 1, 1, 1) : engine::Vec4(1, 0, 0, 1));
    }
}

}  // namespace
}  // namespace sakanova

namespace sakanova {
namespace {

TEST_F(WorldPanelPools, TheVipAndShipIndicatorsStartEmptyAndShowTheirSumsGaugesAndPrice) {
    UIIndicatorController* indicators = UIIndicatorController::instance();
    UIIndicatorVIP* vip = indicators->GenerateIndicatorVIPIndicator(Spot("Guest"));
    // Both gauges are filled first, otherwise the zeros expected after Initialize would prove
    // nothing.
    vip->SetGauge(0.7f);
    vip->SetInteractionGauge(0.2f);
    // The braces state the 64-bit type outright, so the call picks the Initialize that takes a sum
    // of money.
    vip->Initialize(int64_t{2500});
    EXPECT_EQ(vip->MoneyText(), "2.50k");
    EXPECT_EQ(vip->Gauge(), 0);
    EXPECT_EQ(vip->InteractionGauge(), 0);

    engine::Transform* boat = Spot("Ship");
    UIIndicatorShip* ship = indicators->GenerateIndicatorShipIndicator(boat);
    ship->SetGauge(0.5f);
    ship->SetInteractionGauge(0.5f);
    // The return matters: asking again for a target still in use gives the element back without
    // starting it afresh, and the gauges would keep their 0.5.
    indicators->ReturnIndicatorShip(boat);
    ship = indicators->GenerateIndicatorShipIndicator(boat);
    EXPECT_EQ(ship->Gauge(), 0) << "a ship taken again starts empty";
    EXPECT_EQ(ship->InteractionGauge(), 0);
    // Free comes first and paid second, so the second turn also shows that the free label goes
    // away again.
    for (bool free : {true, false}) {
        ship->SetPrice(free);
        EXPECT_EQ(ship->FreeShown(), free);
        EXPECT_EQ(ship->AdsShown(), !free);
    }
}

}  // namespace
}  // namespace sakanova
