// The hand-over loops between station piles and the carriers standing in their zones.
#include "game/stacks/ObjectStack.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/resources/TemplateLibrary.h"
#include "engine/resources/TemplateLoader.h"
#include "game/characters/PlayerController.h"
#include "game/characters/ServingWorkerController.h"
#include "game/stacks/CarrierTestSupport.h"
#include "game/stacks/ItemTestSupport.h"
#include "game/stacks/PickupObject.h"
#include "game/stacks/PlayerStack.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

using engine::Vec3;
using T = PickupObjectType;

// A station that takes fish from carriers (as a chef's pile does), up to `capacity`.
class ReceivingStack : public ObjectStack {
  public:
    // Tests change this while carriers stand in the zone, to close and reopen the station.
    int capacity = 100;
    int drops = 0;
    bool Max() const override { return StackCount() >= capacity; }
    // Takes the place of the base Update, so this pile runs the taking loop alone and hands
    // nothing out.
    void Update() override { TakeFromCarriers(); }

  protected:
    // The carrier's GetFish decides which item leaves its pile.
    PickupObject* SelectFromCarrier(Stack& carrier) override { return carrier.GetFish(); }
    void PlayDropSound() override { ++drops; }
};

// A giving pile that says which kind of serving work it belongs to.
class KindStack : public ObjectStack {
  public:
    // Set by the test after the pile is made; the pile reports it whatever items it holds.
    ServingPile kind = ServingPile::Other;
    ServingPile ServingPileKind() const override { return kind; }
};

class HandOver : public ::testing::Test {
  protected:
    // Call this before the first frame. It sets the frame length and the zone step together; if
    // they differed, a carrier could be registered a frame early or late and the frame counts
    // below would no longer hold.
    void FrameRate(float dt) {
        this->dt = dt;
        f.engine.time().fixedDeltaTime = dt;  // one zone step per frame
    }
    void Frame(int n = 1) { f.Frames(n, dt); }

    test::EngineFixture f;
    PickupObjectManager* pool = test::CodeItemPool();
    float dt = 1.0f / 64.0f;
};

// After 64 frames the 1 s wait is exactly 0, which is not yet below zero, so the first item goes
// in frame 65. The 0.2 s interval is added to the overshoot, not set afresh: -1/64 + 0.2 lasts 12
// frames, to 77, and what is left then lasts 13, to 90.
TEST_F(HandOver, AGivingPileWaitsThenGivesOneItemPerInterval) {
    FrameRate(1.0f / 64.0f);  // exact in binary, so the frame of each hand-over is exact
    ObjectStack* station = test::MakeStation(f.engine.scene(), Vec3(0), 10);
    auto boss = test::MakeCarrier<PlayerController>(f.engine.scene(), "Boss", Vec3(0.5f, 0, 0));
    // Registered in the first frame with the 1 s wait; each frame takes 1/64 s off it.
    struct Check {
        int frame;
        int carried;
    };
    int frame = 0;
    for (Check c : {Check{64, 0}, Check{65, 1}, Check{76, 1}, Check{77, 2}, Check{89, 2}, Check{90, 3}}) {
        // The table holds absolute frame numbers, so only the difference to the last check is run.
        Frame(c.frame - frame);
        frame = c.frame;
        EXPECT_EQ(boss.Count(), c.carried) << "frame " << c.frame;
    }
    EXPECT_EQ(station->StackCount(), 7);
    EXPECT_TRUE(boss.worker->GetAnimatorBool("Pickup"));

    // Stepping out and back in starts the wait again.
    boss.MoveTo(Vec3(10, 0, 0));
    // One zone step is needed for the exit to be noticed; without it, stepping straight back would
    // look like never having left.
    Frame();
    EXPECT_FALSE(station->IsInZone(boss.worker));
    boss.MoveTo(Vec3(0));
    Frame(64);
    // Still 3 after 64 frames: the old timer was dropped on leaving, and the full wait runs again.
    EXPECT_EQ(boss.Count(), 3);
    Frame();
    EXPECT_EQ(boss.Count(), 4);
}

TEST_F(HandOver, HandedItemsFlyToTheCarriersPileAndLandThere) {
    FrameRate(1.0f / 60.0f);
    test::MakeStation(f.engine.scene(), Vec3(0), 2);
    auto boss = test::MakeCarrier<PlayerController>(f.engine.scene(), "Boss", Vec3(0.5f, 0, 0));
    f.Seconds(3, dt);
    ASSERT_EQ(boss.Count(), 2);
    for (int i = 0; i < 2; ++i) {
        // The count alone does not prove a landing, since an item joins the pile when it is handed
        // over. Its state and its parent slot do.
        PickupObject* item = boss.pile->stackList[i];
        EXPECT_EQ(item->PickupObjectState(), PickupObjectState::Idle);
        EXPECT_EQ(item->transform()->parent(), boss.pile->transformList[i]);
    }
}

TEST_F(HandOver, NothingIsGivenToAFullCarrierOrToABodyWithoutAWorker) {
    FrameRate(1.0f / 60.0f);
    // One row: level 1 of the carry upgrade allows 2 items. The level is set to match, and the
    // boss gets a PlayerStack in place of the default pile, so he stops at 2 of the station's 5.
    test::UseWorkerAbilities({{WorkerUpgradeType::PlayerCarryUp, 1, 2}});
    PlayerController::PlayerCarryLv = 1;
    ObjectStack* station = test::MakeStation(f.engine.scene(), Vec3(0), 5);
    auto boss = test::MakeCarrier<PlayerController, PlayerStack>(f.engine.scene(), "Boss", Vec3(0.5f, 0, 0));
    engine::GameObject* crate = f.Make("Crate");
    crate->AddComponent<engine::TriggerBody>();
    f.Seconds(4, dt);
    EXPECT_EQ(boss.Count(), 2);
    EXPECT_EQ(station->StackCount(), 3);
    EXPECT_EQ(station->enterHumanDictionary.size(), 1u);  // the crate is not a carrier
}

// The numbers follow from a timer that starts at 1 s, grows by 1/60 s a frame and pays 0.2 s per
// item while above 0.2 s. After five items 1 + 5/60 - 1.0 = 0.083 s is left, too little for a
// sixth.
TEST_F(HandOver, AReceivingStationTakesFiveOnConsecutiveFramesThenOnePerInterval) {
    FrameRate(1.0f / 60.0f);
    ReceivingStack* station = test::MakeStation<ReceivingStack>(f.engine.scene(), Vec3(0));
    auto boss = test::MakeCarrier<PlayerController>(f.engine.scene(), "Boss", Vec3(0.5f, 0, 0));
    test::Fill(boss.pile, 10);
    // The starting value is kept so that only ticks from the hand-over are counted.
    int ticksBefore = f.engine.services().haptics->ticks;
    for (int i = 1; i <= 5; ++i) {
        Frame();
        EXPECT_EQ(station->StackCount(), i) << "frame " << i;
    }
    Frame(6);  // frames 6 to 11: the timer is below the interval again
    EXPECT_EQ(station->StackCount(), 5);
    // The timer climbs from 0.083 s back to about 0.2 s in frame 12, where rounding decides
    // whether it counts as above. Running to frame 13 makes the sixth item certain.
    Frame(2);
    EXPECT_EQ(station->StackCount(), 6);
    EXPECT_EQ(boss.Count(), 4);
    EXPECT_EQ(f.engine.services().haptics->ticks - ticksBefore, 6);  // a tick per item, for the boss
    EXPECT_EQ(station->drops, 6);
    // The four items left need about 0.8 s, so two seconds empty his hands.
    f.Seconds(2, dt);
    EXPECT_EQ(boss.Count(), 0);
    EXPECT_FALSE(boss.worker->GetAnimatorBool("Pickup"));  // his hands are empty
}

TEST_F(HandOver, AFullStationLetsTheCarriersTimerGrowThenTakesOnePerFrameUntilItIsSpent) {
    FrameRate(1.0f / 60.0f);
    ReceivingStack* station = test::MakeStation<ReceivingStack>(f.engine.scene(), Vec3(0));
    station->capacity = 3;
    auto boss = test::MakeCarrier<PlayerController>(f.engine.scene(), "Boss", Vec3(0.5f, 0, 0));
    test::Fill(boss.pile, 20);
    Frame(3);
    ASSERT_EQ(station->StackCount(), 3);
    // Three takes leave 1 + 3/60 - 0.6 = 0.45 s. TimerOf gives a pointer, read here while the boss
    // is registered in the zone.
    float timer = *station->TimerOf(boss.worker);
    Frame(60);  // a second at a full station
    EXPECT_EQ(station->StackCount(), 3);
    EXPECT_NEAR(*station->TimerOf(boss.worker), timer + 1.0f, 1e-3f);

    station->capacity = 100;  // places free up
    int taken = 0;
    // Ends at the first frame that brings no item. The boss still holds 17, so it is the timer
    // that stops the taking and not an empty pile.
    while (true) {
        int before = station->StackCount();
        Frame();
        if (station->StackCount() == before) break;
        ++taken;
    }
    // 1.45 s of timer: one item per frame while it is above the 0.2 s interval.
    EXPECT_EQ(taken, 7);
    EXPECT_LE(*station->TimerOf(boss.worker), 0.2f);
}

struct PassCase {
    // Also becomes the last part of the test's name, so it must be unique and contain no spaces.
    const char* name;
    T servingWork;
    KindStack::ServingPile pile;
    int servingGets;  // items each receives in the frame both timers run out
    int bossGets;
};
// GoogleTest finds this by its argument type and prints the case's name instead of its raw bytes.
void PrintTo(const PassCase& c, std::ostream* os) {
    *os << c.name;
}

class ServingPass : public HandOver, public ::testing::WithParamInterface<PassCase> {};

// The pile goes through its carriers in order of entry. A server whose work does not fit the pile
// ends that pass altogether, so the boss behind him gets nothing although his own wait is over
// too.
TEST_P(ServingPass, AServingWorkerOnOtherWorkEndsThePassForEveryoneAfterHim) {
    const PassCase& c = GetParam();
    FrameRate(1.0f / 64.0f);
    // The items are plates in every case, so the difference comes from the pile's kind and not
    // from what it holds.
    KindStack* station = test::MakeStation<KindStack>(f.engine.scene(), Vec3(0), 10, T::Dish);
    station->kind = c.pile;
    // Made first, so he is first in the zone; both enter in the same step.
    auto server = test::MakeCarrier<ServingWorkerController>(f.engine.scene(), "Server", Vec3(-0.5f, 0, 0));
    server.worker->ServingType = c.servingWork;
    auto boss = test::MakeCarrier<PlayerController>(f.engine.scene(), "Boss", Vec3(0.5f, 0, 0));
    Frame(65);  // both timers drop below zero in this frame
    EXPECT_EQ(server.Count(), c.servingGets);
    EXPECT_EQ(boss.Count(), c.bossGets);
}

// In the first three cases the server's work clashes with the pile and both get 0. In the last
// three it fits, or the pile is of kind Other, and each gets one.
INSTANTIATE_TEST_SUITE_P(
    Rules, ServingPass,
    ::testing::Values(PassCase{"FishWorkAtChairPlates", T::Fish, KindStack::ServingPile::ChairDish, 0, 0},
                      PassCase{"FarmWorkAtChairPlates", T::Farm, KindStack::ServingPile::ChairDish, 0, 0},
                      PassCase{"DishWorkAtACatch", T::Dish, KindStack::ServingPile::Catch, 0, 0},
                      PassCase{"DishWorkAtChairPlates", T::Dish, KindStack::ServingPile::ChairDish, 1, 1},
                      PassCase{"FishWorkAtACatch", T::Fish, KindStack::ServingPile::Catch, 1, 1},
                      PassCase{"FishWorkElsewhere", T::Fish, KindStack::ServingPile::Other, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The reference to id 3 makes the child Base the foot of the pile. Base is at height 0.5 and items
// are 0.3 apart, so the third one sits at 0.5 + 2 × 0.3 = 1.1. The boss stands 1.2 from the
// centre, inside the radius of 1.5.
TEST_F(HandOver, AStationPileAndItsZoneComeFromATemplate) {
    FrameRate(1.0f / 60.0f);
    std::string error;
    ASSERT_TRUE(f.engine.templates().AddText("Test/Catch", R"({"objects": [{
        "id": 1, "name": "Catch", "position": [5, 0, 0],
        "components": [
          { "type": "ObjectStack", "id": 2, "fields": { "m_height": 0.3, "m_stackTransform": { "ref": 3 } } },
          { "type": "TriggerZone", "id": 4, "fields": { "shape": "Sphere", "radius": 1.5 } }],
        "children": [ { "id": 3, "name": "Base", "position": [0, 0.5, 0] } ] }]})",
                                             &error))
        << error;
    engine::TemplateLoader loader(f.engine.scene(), f.engine.templates());
    auto built = loader.Instantiate("Test/Catch", nullptr, &error);
    ASSERT_TRUE(built) << error;
    auto* station = built->Find<ObjectStack>();
    ASSERT_NE(station, nullptr);
    test::Fill(station, 3);
    EXPECT_LT(glm::length(station->transformList[2]->position() - Vec3(5, 1.1f, 0)), 1e-4f);
    auto boss = test::MakeCarrier<PlayerController>(f.engine.scene(), "Boss", Vec3(6.2f, 0, 0));
    f.Seconds(2, dt);
    EXPECT_EQ(boss.Count(), 3);
}

TEST_F(HandOver, ACarrierThatVanishesInTheZoneIsForgotten) {
    FrameRate(1.0f / 60.0f);
    ObjectStack* station = test::MakeStation(f.engine.scene(), Vec3(0), 3);
    auto boss = test::MakeCarrier<PlayerController>(f.engine.scene(), "Boss", Vec3(0.5f, 0, 0));
    // Two frames register him but leave him well inside the 1 s wait, so nothing has been handed
    // over when he is destroyed.
    Frame(2);
    ASSERT_TRUE(station->IsInZone(boss.worker));
    f.engine.scene().Destroy(boss.worker->gameObject());
    // Two seconds are longer than the wait: an entry left behind would have come due by now. The
    // boss's pointers must not be used after the destruction.
    Frame(120);
    EXPECT_TRUE(station->enterHumanDictionary.empty());
    EXPECT_EQ(station->StackCount(), 3);
}

}  // namespace
}  // namespace sakanova
