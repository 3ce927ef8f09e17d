// The harbour restaurant played by the boss on its own content: the tuna ship docks at its
// pier, the first tuna is free and goes to the tuna table, the tuna chef cuts it, the tuna
// chairs pay each slice into their own piles; VIP guests come one at a time, pay after the
// video and leave; the long table's cook puts each dish on the plate of a guest waiting at
// it, and the table comes back from a restart at its length with its guests on their seats.
// The money stays accounted for throughout.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The carried pile is complete before the figures that hold one.
#include "game/stacks/Stack.h"

#include "engine/nav/NavWorld.h"
#include "engine/scene/GameObject.h"
#include "game/autoplay/AutoplayView.h"
#include "game/characters/CustomerContoller.h"
#include "game/characters/NPCGenerateManager.h"
#include "game/characters/PathController.h"
#include "game/characters/PlayerController.h"
#include "game/characters/VIPController.h"
#include "game/core/Function.h"
#include "game/core/GameManager.h"
#include "game/core/PlayStats.h"
#include "game/core/VariableManager.h"
#include "game/progress/Interaction.h"
#include "game/save/UserDataManager.h"
#include "game/seating/ChairSeat_Table.h"
#include "game/seating/ChairSeat_TableTuna.h"
#include "game/seating/VIPSeat.h"
#include "game/session/SaveConsistency.h"
#include "game/session/StageArrivalSave.h"
#include "game/stacks/MoneyObjectStack.h"
#include "game/stacks/TunaStack.h"
#include "game/stage/Stage.h"
#include "game/stations/ChefSeat_Table.h"
#include "game/stations/ChefSeat_Tuna.h"
#include "game/stations/FishingSeat.h"
#include "game/stations/Sushibar_FoodObject.h"
#include "game/stations/Sushibar_Table.h"
#include "game/stations/Sushibar_TableTuna.h"
#include "game/travel/PortController.h"
#include "game/travel/Ship.h"
#include "game/ui/UIIndicatorController.h"
#include "game/ui/UIIndicatorShip.h"
#include "game/ui/UIIndicatorVIP.h"
#include "support/CliRun.h"
#include "support/FakeAdsService.h"
#include "support/GameHarness.h"
#include "support/StickPilot.h"

namespace sakanova {
namespace {

using engine::Vec3;

// The harbour's spots up to the port: the first fishing place, the bar, the counter, the
// washer and the tuna table; the script stands at the step after the port opened.
constexpr int kOpenedSpots[] = {1, 11, 21, 31, 15};
constexpr int kStepAfterPort = 6;
// The long table's two sections: the table with six chairs and its cook, then its growth to
// fourteen chairs.
constexpr int kLongTable = 12;
constexpr int kLongTableGrown = 13;

class HarbourPlay : public ::testing::Test {
  protected:
    // A fresh arrival at the harbour, brought on to the port's step and started again from
    // its save, with videos always there.
    void SetUp() override {
        std::string why;
        ASSERT_TRUE(StageArrivalSave::Write("", dir.path, 2, &why, SAKANOVA_SOURCE_DIR "/content")) << why;
        {
            auto first = Open();
            ASSERT_EQ(GameManager::instance()->CurrentStageNo, 2);
            UserDataManager* user = UserDataManager::instance();
            for (int no : kOpenedSpots) user->SetOpenInteraction(no);
            user->SetStageLv(kStepAfterPort);
            user->SaveStageData(true);
        }
        h = Open();
        Bind();
        startMoney = UserDataManager::instance()->Money();
    }

    // The harbour's parts in the game now running.
    void Bind() {
        ASSERT_EQ(GameManager::instance()->CurrentStageNo, 2);
        stage = GameManager::instance()->CurrentStage;
        port = stage->PortController();
        ASSERT_NE(port, nullptr);
        ship = port->Ship();
        ASSERT_NE(ship, nullptr);
        ASSERT_EQ(stage->sushibarTunas.size(), 1u);
        table = stage->sushibarTunas[0].Get();
        ASSERT_NE(table, nullptr);
        boss = std::make_unique<test::StickPilot>(*h, stage);
    }
    // The game quits and starts again from what it stored.
    void Restart() {
        boss.reset();
        h.reset();
        h = Open();
        Bind();
    }

    std::unique_ptr<test::GameHarness> Open() {
        auto g = test::GameHarness::OnDisk(dir.path);
        auto fake = std::make_unique<test::FakeAdsService>();
        ads = fake.get();
        g->engine().services().ads = std::move(fake);
        g->Start();
        EXPECT_TRUE(g->RunUntilInGame()) << "the harbour never opened";
        return g;
    }

    Sushibar_Table* LongTable() const {
        for (const auto& ref : stage->sushibars)
            if (auto* t = dynamic_cast<Sushibar_Table*>(ref.Get())) return t;
        return nullptr;
    }
    std::vector<ChairSeat_Table*> LongTableChairs() const {
        std::vector<ChairSeat_Table*> out;
        if (Sushibar_Table* t = LongTable())
            for (ChairSeat* c : t->ChairList)
                if (auto* chair = dynamic_cast<ChairSeat_Table*>(c)) out.push_back(chair);
        return out;
    }
    // The long table opened to `level` in the save, which the game is started again from.
    void OpenTheLongTable(int level, const std::function<void(UserDataManager*)>& more = {}) {
        UserDataManager* user = UserDataManager::instance();
        user->SetOpenInteraction(kLongTable);
        if (level >= 2) user->SetOpenInteraction(kLongTableGrown);
        if (more) more(user);
        user->SaveStageData(true);
        Restart();
    }

    std::vector<ChairSeat_TableTuna*> TunaChairs() const {
        std::vector<ChairSeat_TableTuna*> out;
        for (const auto& ref : stage->chairSeats)
            if (auto* c = dynamic_cast<ChairSeat_TableTuna*>(ref.Get())) out.push_back(c);
        return out;
    }
    ChefSeat_Tuna* TunaChef() const {
        for (const auto& ref : stage->chefSeats)
            if (auto* c = dynamic_cast<ChefSeat_Tuna*>(ref.Get())) return c;
        return nullptr;
    }
    bool CarriesTuna() const { return AutoplayView(stage).CarriesTuna(); }
    int SlicesOnTheTable() const {
        int n = 0;
        for (ChairSeat_TableTuna* c : TunaChairs())
            if (c->EatingSushiType == PickupObjectType::Tunadish) ++n;
        for (const auto& [food, chair] : table->m_foodObjectDictionary.All())
            if (!food->IsEmpty()) ++n;
        return n;
    }
    int TunaChairBundles() const {
        int n = 0;
        for (ChairSeat_TableTuna* c : TunaChairs())
            if (MoneyObjectStack* pile = c->MoneyStack()) n += pile->StackCount();
        return n;
    }
    // The guest being walked in, seated or walking out, if any.
    VIPController* Guest() const {
        for (VIPController* v : h->engine().scene().FindObjectsOfType<VIPController>())
            if (v->gameObject()->activeInHierarchy()) return v;
        return nullptr;
    }
    // The indicator of kind `T` drawn over `followed`, if any.
    template <class T>
    T* IndicatorOver(const engine::Component* followed) const {
        for (UIIndicator* i : UIIndicatorController::instance()->UseList())
            if (auto* t = dynamic_cast<T*>(i); t && t->Target() == followed->transform()) return t;
        return nullptr;
    }
    bool GuestWaiting() const {
        VIPController* v = Guest();
        return v && v->CustomerState == CustomerState::Pay && v->UI().shown;
    }

    // Every rise of the money is a collected bundle, the time away or a video; every fall a
    // payment into a spot; and the purse is the start plus the one less the other.
    void ExpectBooksBalance(const std::string& when) const {
        const PlayStats& s = PlayStats::Current();
        EXPECT_EQ(s.moneyEarned, s.bundlesCollected * VariableManager::instance()->MoneyPerBundle +
                                     s.offlineMoney + s.videoMoney)
            << when;
        EXPECT_EQ(s.moneySpent, s.paidIntoSpots) << when;
        EXPECT_EQ(UserDataManager::instance()->Money(), startMoney + s.moneyEarned - s.moneySpent) << when;
    }

    test::TempDir dir;
    std::unique_ptr<test::GameHarness> h;
    test::FakeAdsService* ads = nullptr;
    Stage* stage = nullptr;
    PortController* port = nullptr;
    Ship* ship = nullptr;
    Sushibar_TableTuna* table = nullptr;
    std::unique_ptr<test::StickPilot> boss;
    int64_t startMoney = 0;
};

TEST_F(HarbourPlay, TheFreeTunaDocksIsCutOnTheTunaTableAndItsChairsPayIntoTheirOwnPiles) {
    VariableManager* v = VariableManager::instance();
    ASSERT_FALSE(UserDataManager::instance()->Port()) << "the fixture is wrong: the free tuna was taken";

    // The port opens with the restaurant and its first ship sails straight in.
    ASSERT_TRUE(
        h->RunUntil([&] { return ship->ShipState == ShipState::PortStay; }, 90, "the ship at the pier"));
    const PortController::ShipRoute* stay = nullptr;
    for (const auto& r : port->routes)
        if (r.PortStay) stay = &r;
    ASSERT_NE(stay, nullptr) << "the harbour's route has no stay point";
    EXPECT_LT(glm::distance(ship->transform()->position(), stay->Route->position()), 0.05f);
    EXPECT_TRUE(ship->Max()) << "the ship came without its tuna";
    EXPECT_TRUE(ship->m_free);
    EXPECT_TRUE(ship->UI().shown);
    EXPECT_TRUE(ship->UI().free);
    // Its indicator over the pier says the tuna is free.
    UIIndicatorShip* shipIndicator = IndicatorOver<UIIndicatorShip>(ship);
    ASSERT_NE(shipIndicator, nullptr) << "the docked ship shows no indicator";
    EXPECT_TRUE(shipIndicator->FreeShown());

    // The boss walks onto the pier; the tuna is his after the interaction time there, with
    // no video.
    ASSERT_NE(port->NPCTransform(), nullptr);
    int framesOnPier = 0;
    ASSERT_TRUE(boss->WalkUntil(
        port->NPCTransform()->position(), 0.12f,
        [&] {
            if (ship->m_onEnter) ++framesOnPier;
            return CarriesTuna();
        },
        60, "the tuna on the boss's pile"));
    EXPECT_GE(framesOnPier, static_cast<int>(v->ShipInteractionTime * 60) - 2);
    EXPECT_EQ(ads->shown, 0) << "the first tuna is free of a video";
    ASSERT_TRUE(
        h->RunUntil([&] { return ship->ShipState != ShipState::PortStay; }, 5, "the ship sailing out"));
    EXPECT_EQ(IndicatorOver<UIIndicatorShip>(ship), nullptr) << "the indicator sails out with the ship";

    // To the tuna table, then onto the tuna chef's stool: he cuts slices onto the plates.
    TunaStack* tunaPile = table->m_tunaStack.Get();
    ASSERT_NE(tunaPile, nullptr);
    ASSERT_TRUE(boss->WalkUntil(
        AutoplayView::StandPoint(tunaPile), 0.12f, [&] { return tunaPile->Max(); }, 60,
        "the tuna on the table"));
    EXPECT_FALSE(CarriesTuna());
    EXPECT_EQ(tunaPile->RemainTunaCount(), v->TunaPieceCount);

    ChefSeat_Tuna* chef = TunaChef();
    ASSERT_NE(chef, nullptr);
    const int64_t eatenBefore = PlayStats::Current().dishesEaten;
    // The customers come to the tuna chairs while he cuts; each slice eaten is paid into the
    // chair's own pile, never at the counter.
    ASSERT_TRUE(boss->WalkUntil(
        AutoplayView::StandPoint(chef), 0.12f, [&] { return TunaChairBundles() > 0; }, 240,
        "a tuna chair's money pile"));
    EXPECT_LT(tunaPile->RemainTunaCount(), v->TunaPieceCount) << "no slice was cut";
    EXPECT_GT(PlayStats::Current().dishesEaten, eatenBefore);

    // Meanwhile the ship sailed out and a later one came within the generate time, wanting a
    // video now that the free tuna is taken.
    ASSERT_TRUE(h->RunUntil([&] { return ship->ShipState == ShipState::PortStay; },
                            v->ShipGenerateTime.y + 90, "the next ship at the pier"));
    EXPECT_FALSE(ship->m_free);
    EXPECT_FALSE(ship->UI().free);
    ASSERT_NE(IndicatorOver<UIIndicatorShip>(ship), nullptr);
    EXPECT_TRUE(IndicatorOver<UIIndicatorShip>(ship)->AdsShown())
        << "the later tuna's indicator asks for a video";
    EXPECT_TRUE(UserDataManager::instance()->Port());

    // The boss gets up and takes a chair's money: the bundles are his money.
    boss->Tilt(engine::Vec2(0, 1), 0.3);
    ChairSeat_TableTuna* paid = nullptr;
    for (ChairSeat_TableTuna* c : TunaChairs())
        if (c->MoneyStack() && c->MoneyStack()->StackCount() > 0) paid = c;
    ASSERT_NE(paid, nullptr);
    const int64_t collectedBefore = PlayStats::Current().bundlesCollected;
    const int64_t moneyBefore = UserDataManager::instance()->Money();
    ASSERT_TRUE(boss->WalkUntil(
        AutoplayView::StandPoint(paid->MoneyStack()), 0.12f,
        [&] { return PlayStats::Current().bundlesCollected > collectedBefore; }, 60,
        "a tuna chair's bundles taken"));
    h->RunSeconds(3);
    EXPECT_GT(UserDataManager::instance()->Money(), moneyBefore);
    ExpectBooksBalance("after the tuna chairs' money");
    for (const std::string& d : SaveConsistency::CheckStored(h->engine().prefs())) ADD_FAILURE() << d;
}

TEST_F(HarbourPlay, AVIPGuestWaitsPaysAfterTheVideoLeavesAndTheNextOneComes) {
    VariableManager* v = VariableManager::instance();
    // The guests come sooner than the restaurant's minute or so, to keep the play short.
    NPCGenerateManager* generator = NPCGenerateManager::instance();
    generator->VIPGenerateTime = {4, 6};
    generator->RefreshVIPTime();
    PathController* path = stage->PathManager();
    ASSERT_NE(path, nullptr);
    VIPSeat* seat = path->GetVIPSeat();
    ASSERT_NE(seat, nullptr) << "the harbour has no VIP seat";

    // The guest walks in to the VIP seat and waits there with its offer, its gauge filling.
    ASSERT_TRUE(h->RunUntil([&] { return GuestWaiting(); }, 90, "a VIP guest at its seat"));
    VIPController* guest = Guest();
    EXPECT_LT(glm::distance(guest->transform()->position(), seat->transform()->position()), 0.6f);
    const int offer = guest->UI().money;
    EXPECT_GT(offer, 0);
    h->RunSeconds(v->VIPWaitTime / 3);
    EXPECT_GT(guest->UI().waitGauge, 0.2f);
    EXPECT_LT(guest->UI().waitGauge, 0.5f);
    // Its indicator shows the offer and the gauge over the guest.
    UIIndicatorVIP* vip = IndicatorOver<UIIndicatorVIP>(guest);
    ASSERT_NE(vip, nullptr) << "the waiting VIP guest shows no indicator";
    EXPECT_EQ(vip->MoneyText(), Function::GetMoneyString(offer));
    EXPECT_FLOAT_EQ(vip->Gauge(), guest->UI().waitGauge);

    // The boss stands by the guest: after the interaction time the video plays and the offer
    // is paid.
    const int64_t moneyBefore = UserDataManager::instance()->Money();
    ASSERT_TRUE(boss->WalkUntil(
        guest->transform()->position(), 0.5f, [&] { return ads->shown > 0; }, 60, "the VIP video"));
    EXPECT_EQ(ads->shown, 1);
    h->RunSeconds(1);
    EXPECT_EQ(UserDataManager::instance()->Money(), moneyBefore + offer);
    EXPECT_EQ(PlayStats::Current().videoMoney, offer);
    EXPECT_EQ(guest->CustomerState, CustomerState::Leave);
    EXPECT_FALSE(guest->UI().shown);
    EXPECT_EQ(IndicatorOver<UIIndicatorVIP>(guest), nullptr) << "the paid guest's indicator stays";

    // It walks out; only then is the next one timed. The boss goes back to the tuna table,
    // so the next guest, nobody attending to it, gives up after its waiting time and pays
    // nothing.
    boss->WalkTo({AutoplayView::StandPoint(table->m_tunaStack.Get())}, 60);
    ASSERT_TRUE(h->RunUntil([&] { return !Guest(); }, 90, "the paid guest gone"));
    ASSERT_TRUE(h->RunUntil([&] { return GuestWaiting(); }, 90, "the next VIP guest"));
    VIPController* next = Guest();
    const int64_t videoMoney = PlayStats::Current().videoMoney;
    ASSERT_TRUE(h->RunUntil([&] { return next->CustomerState == CustomerState::Leave; }, v->VIPWaitTime + 2,
                            "the unattended guest leaving"));
    EXPECT_EQ(ads->shown, 1);
    EXPECT_EQ(PlayStats::Current().videoMoney, videoMoney);
    ExpectBooksBalance("after the VIP guests");
}

TEST_F(HarbourPlay, TheTunaTheChairPilesTheSlicesAndThePortFlagComeBackAfterARestart) {
    // The game quits with a tuna part cut on the table, bundles on every tuna chair, a
    // customer at one of them, two slices served and the free tuna taken.
    UserDataManager* user = UserDataManager::instance();
    std::vector<ChairSeat_TableTuna*> chairs = TunaChairs();
    ASSERT_FALSE(chairs.empty());
    std::vector<int> bundles;
    for (size_t i = 0; i < chairs.size(); ++i) {
        MoneyObjectStack* pile = chairs[i]->MoneyStack();
        ASSERT_NE(pile, nullptr) << "tuna chair " << chairs[i]->No() << " has no money pile";
        ASSERT_GE(pile->MoneyObjectStackNo(), 0)
            << "tuna chair " << chairs[i]->No() << " pays at the counter";
        user->AddMoneyToStack(static_cast<int>(i) + 2, pile->MoneyObjectStackNo());
        bundles.push_back(pile->StackCount() + static_cast<int>(i) + 2);
    }
    user->SetTunaPiece(table->No, 5);
    // A customer sat at the first tuna chair, waiting for a slice.
    user->AddSushibarCustomer(chairs[0]->No(), 10);
    for (int n = 0; n < 2; ++n) user->AddFood(static_cast<int>(PickupObjectType::Tunadish));
    user->SetPort(true);
    user->SaveStageData(true);

    int slices = -1;
    for (int restart = 1; restart <= 2; ++restart) {
        SCOPED_TRACE("restart " + std::to_string(restart));
        Restart();
        for (const std::string& d : SaveConsistency::CheckStored(h->engine().prefs())) ADD_FAILURE() << d;
        TunaStack* tunaPile = table->m_tunaStack.Get();
        ASSERT_NE(tunaPile, nullptr);
        EXPECT_TRUE(tunaPile->Max()) << "the tuna is gone from the table";
        EXPECT_EQ(tunaPile->RemainTunaCount(), 5);
        chairs = TunaChairs();
        ASSERT_EQ(chairs.size(), bundles.size());
        for (size_t i = 0; i < chairs.size(); ++i)
            EXPECT_EQ(chairs[i]->MoneyStack()->StackCount(), bundles[i]) << "tuna chair " << chairs[i]->No();
        EXPECT_TRUE(UserDataManager::instance()->Port());
        // The waiting customer gets a slice again; the save and the restaurant agree on the
        // slices kept, and a second restart finds the same.
        int saved = 0;
        for (int food : UserDataManager::instance()->GetFoodList())
            if (food == static_cast<int>(PickupObjectType::Tunadish)) ++saved;
        EXPECT_LE(saved, 2);
        EXPECT_GE(SlicesOnTheTable(), 1) << "the seated customer's slice is gone";
        if (slices >= 0) {
            EXPECT_EQ(saved, slices);
        }
        slices = saved;
        // The port opens again, and its ship wants a video: the free tuna was taken before.
        ASSERT_TRUE(h->RunUntil([&] { return ship->ShipState != ShipState::None; }, 5, "the ship out again"));
        EXPECT_FALSE(ship->m_free);
    }
}

TEST_F(HarbourPlay, TheLongTablesCookPutsEachDishOnAWaitingGuestsPlateAndTheGuestEatsIt) {
    // The table is open and the first fishing place has a catch waiting on its pile.
    OpenTheLongTable(1, [](UserDataManager* user) {
        for (int n = 0; n < 3; ++n) user->AddFishingObject(1);
    });
    Sushibar_Table* longTable = LongTable();
    ASSERT_NE(longTable, nullptr) << "the harbour has no long table";
    ASSERT_EQ(longTable->SushibarLv(), 1);
    std::vector<ChairSeat_Table*> chairs = LongTableChairs();
    ASSERT_EQ(chairs.size(), 6u);
    ChefSeat_Table* chef = nullptr;
    for (ChefSeat* c : longTable->m_chefSeatList)
        if (auto* t = dynamic_cast<ChefSeat_Table*>(c)) chef = t;
    ASSERT_NE(chef, nullptr) << "the long table has no cook's place";
    FishingSeat* place = stage->GetBlankFishing(1);
    ASSERT_NE(place, nullptr);
    ASSERT_GT(place->StackCount(), 0) << "the catch did not come back on the fishing place";

    auto seated = [&] {
        for (ChairSeat_Table* c : chairs)
            if (c->Sit) return true;
        return false;
    };
    ASSERT_TRUE(h->RunUntil(seated, 60, "a customer seated at the long table"));

    // The boss takes the catch to the table cook's tray and cooks there himself.
    AutoplayView view(stage);
    ASSERT_TRUE(boss->WalkUntil(
        AutoplayView::StandPoint(place->ObjectStack()), 0.12f,
        [&] { return place->StackCount() == 0 && view.CarriedFish() > 0; }, 60,
        "the catch in the boss's arms"));
    ASSERT_TRUE(boss->WalkUntil(
        AutoplayView::StandPoint(chef->ObjectStack()), 0.12f, [&] { return view.CarriedFish() == 0; }, 60,
        "the catch on the table cook's tray"));

    const int64_t eatenBefore = PlayStats::Current().dishesEaten;
    const int64_t cookedBefore = PlayStats::Current().dishesCooked;
    int dishesOnEmptyPlaces = 0;
    auto usedPlates = [&] {
        int n = 0;
        for (ChairSeat_Table* c : chairs)
            if (c->ObjectStack()) n += c->ObjectStack()->StackCount();
        return n;
    };
    ASSERT_TRUE(boss->WalkUntil(
        AutoplayView::StandPoint(chef), 0.12f,
        [&] {
            // A dish only ever lies in front of a guest who sits there.
            for (const auto& [food, chair] : longTable->m_foodObjectDictionary.All())
                if (!food->IsEmpty() && !(chair->Sit && chair->Customer.Get())) ++dishesOnEmptyPlaces;
            return usedPlates() > 0;
        },
        90, "a plate eaten empty at the long table"));
    EXPECT_EQ(dishesOnEmptyPlaces, 0) << "frames with a dish in front of an empty chair";
    EXPECT_GT(PlayStats::Current().dishesEaten, eatenBefore);
    EXPECT_GT(PlayStats::Current().dishesCooked, cookedBefore);
    for (const std::string& d : SaveConsistency::CheckStored(h->engine().prefs())) ADD_FAILURE() << d;
}

TEST_F(HarbourPlay, TheLongTableComesBackAtItsLengthWithItsGuestsOnTheirSeats) {
    struct Case {
        int level;
        size_t chairs;
        float endChairX;  // along the table, from its middle
        bool floorCut;    // the grown part keeps figures off
    };
    const Case cases[] = {
        {1, 6, -Sushibar_Table::kEndChairOffset, false},
        {2, 14, -(Sushibar_Table::kPieceStep + Sushibar_Table::kEndChairOffset), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // A guest owing 30 sits on the far end chair, the one that moves as the table grows,
        // waiting for his first dish.
        Sushibar_Table* before = LongTable();
        ASSERT_NE(before, nullptr);
        ASSERT_GE(before->m_sideSeats.size(), 2u);
        const int endChair = before->m_sideSeats[1].Get()->No();
        OpenTheLongTable(c.level, [&](UserDataManager* user) { user->AddSushibarCustomer(endChair, 30); });
        for (int restart = 1; restart <= 2; ++restart) {
            SCOPED_TRACE("restart " + std::to_string(restart));
            if (restart == 2) Restart();
            Sushibar_Table* longTable = LongTable();
            ASSERT_NE(longTable, nullptr);
            EXPECT_EQ(longTable->SushibarLv(), c.level);
            EXPECT_EQ(LongTableChairs().size(), c.chairs);
            ChairSeat_Table* end = longTable->m_sideSeats[1].Get();
            EXPECT_NEAR(end->transform()->localPosition().x, c.endChairX, 1e-3f);
            ASSERT_NE(end->Customer.Get(), nullptr) << "the guest on the end chair is gone";
            EXPECT_LT(
                glm::distance(end->Customer.Get()->transform()->position(), end->SeatTransform()->position()),
                0.05f)
                << "the guest sits where the end chair stood before the table grew";
            engine::GameObject* cut = longTable->m_navmeshCut.Get();
            ASSERT_NE(cut, nullptr);
            EXPECT_EQ(cut->activeInHierarchy(), c.floorCut);
            // Halfway along the grown part: a table stands there from level 2 on.
            const engine::NavMesh* mesh = stage->GetComponent<engine::NavWorld>()->mesh();
            ASSERT_NE(mesh, nullptr);
            ASSERT_TRUE(h->RunUntil([&] { return mesh->PendingTiles() == 0; }, 5, "the floor built"));
            engine::Vec3 grown = longTable->transform()->position() -
                                 longTable->transform()->right() * (Sushibar_Table::kPieceStep + 0.6f);
            EXPECT_EQ(mesh->IsWalkable(grown, 0.05f), !c.floorCut);
            for (const std::string& d : SaveConsistency::CheckStored(h->engine().prefs())) ADD_FAILURE() << d;
        }
    }
}

}  // namespace
}  // namespace sakanova
