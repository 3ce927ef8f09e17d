// Fishing seats: who takes the seat and when, standing up, the boss taking over from a hired
// fisher, the cast and bite timers, sleeping on a full pile and the saved catch.
#include "game/stations/FishingSeat.h"
#include "game/ui/UIIndicatorController.h"
#include "game/ui/UIIndicatorThink.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/characters/CharacterTestSupport.h"
#include "game/core/BuffManager.h"
#include "game/effects/Effect.h"
#include "game/effects/EffectManager.h"
#include "game/save/UserDataManager.h"
#include "game/stacks/CarrierTestSupport.h"
#include "game/stacks/FishObjectStack.h"
#include "game/stacks/ItemTestSupport.h"
#include "game/stations/StationTestSupport.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

using engine::Vec2;
using engine::Vec3;
using T = PickupObjectType;
using W = WorkerUpgradeType;

// Each test gets one seat at the origin with number 1, an empty pile and its rod on a rack, with
// the levels and the stick set back.
class Fishing : public ::testing::Test {
  protected:
    Fishing() {
        f.engine.time().fixedDeltaTime = 1.0f / 60.0f;
        UserDataManager::instance();  // the save and the effects the seats use
        EffectManager::instance();
        test::CodeItemPool();
        // The levels are static and outlive a test, so each test sets them to 1 again, the level
        // the upgrade rows below are written for.
        FishingSeat::FishingSpeedLv = 1;
        FishingSeat::FishingStorageLv = 1;
        PlayerController::PlayerSpeedLv = 1;
        // These rows give the numbers the tests count on: a wait of 3 s for a fish and a crate
        // that is full at five.
        test::UseTables({{T::Fish01, T::Sushi01, 3}},
                        {{W::FishingSpeedUp, 1, 1}, {W::FishingStorageUp, 1, 5}, {W::PlayerSpeedUp, 1, 1}});
        // The threshold lies between the two pushes used below: a tilt of 0.4 leaves the boss
        // seated and one of 0.8 stands him up.
        VariableManager::instance()->InteractionOutMagnitude = 0.5f;
        rig = test::MakeSeat<FishingSeat, FishObjectStack>(f.engine.scene(), Vec3(0));
        // The number is the key of the saved catch, so it must be set before Initialize.
        rig.seat->m_no = 1;
        rod = f.Make("Rod", f.Make("Rack", rig.seat->transform())->transform());
        rod->transform()->SetLocalPosition(Vec3(0, 0.9f, 0));
        rig.seat->m_fishingLod = rod;
        // The seat remembers the rack as the rod's resting place; the tests compare the rod's
        // parent with it after the fisher stands up or falls asleep.
        rig.seat->m_fishingRodParent = rod->transform()->parent();
        rig.seat->Initialize();
        test::Release();
    }
    // A push lasts until it is released, so it is cleared here and in the constructor to keep one
    // test from steering the boss of the next.
    ~Fishing() override { test::Release(); }
    UserDataManager& save() { return *UserDataManager::instance(); }
    // Runs until `done`, at most `limit` seconds; the seconds it took, or −1.
    double Until(const std::function<bool()>& done, double limit = 20) {
        // The condition is tested before a frame runs, so one that already holds gives 0. Callers
        // therefore check for >= 0 to tell success from the −1 of a timeout.
        for (int i = 0; i <= static_cast<int>(limit * 60); ++i) {
            if (done()) return i / 60.0;
            f.Frames(1);
        }
        return -1;
    }
    // Both parts are needed: when the boss takes over he is already the Worker half a second
    // before the state becomes Stay.
    bool Seated(HumanController* h) const {
        return rig.seat->State() == ObjectInteractionStayState::Stay && rig.seat->Worker.Get() == h;
    }

    // Declared first and so destroyed last: the rig and the rod point into the scene this fixture
    // owns.
    test::EngineFixture f;
    test::SeatRig<FishingSeat, FishObjectStack> rig;
    engine::GameObject* rod = nullptr;
};

// The same wait is timed twice: 0.5 s at speed 1, and 0.5 / 2 = 0.25 s at speed 2.
TEST_F(Fishing, StandingStillForTheInteractionTimeTakesTheSeat) {
    struct Case {
        const char* what;
        float boost;
        double expected;
    } cases[] = {{"without boost", 1, 0.5}, {"under a x2 boost", 2, 0.25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rig.seat->m_speed = c.boost;
        auto boss = test::MakeBoss(f.engine.scene(), Vec3(0.3f, 0, 0));
        double took = Until([&] { return Seated(boss.player); }, 3);
        // Two and a half frames, about 0.04 s, are allowed for the frames on which contact and
        // seating are noticed; that is far less than the 0.25 s between the cases.
        EXPECT_NEAR(took, c.expected, 2.5 / 60) << "seconds until seated";
        EXPECT_EQ(boss.player->CharacterState(), CharacterState::Fishing);
        EXPECT_LT(glm::length(boss.t()->position() - Vec3(0, 0, 0.2f)), 1e-4f) << "moved to the working spot";
        // The boss is removed so that the next case finds a free seat; two frames later the seat
        // must be back at Exit.
        f.engine.scene().DestroyImmediate(boss.player->gameObject());
        f.Frames(2);
        EXPECT_EQ(rig.seat->State(), ObjectInteractionStayState::Exit);
    }
}

TEST_F(Fishing, WalkingThroughWithoutStoppingNeverTakesIt) {
    auto boss = test::MakeBoss(f.engine.scene(), Vec3(-3, 0, 0));
    boss.player->SetSpeed(1);
    test::Push({1, 0});
    bool everSeated = false;
    for (int i = 0; i < 60 * 2; ++i) {
        f.Frames(1);
        // Sampled on every frame, because a seat taken and left again on the way would not show at
        // the end.
        everSeated |= rig.seat->State() == ObjectInteractionStayState::Stay;
    }
    // He starts at x = −3 and the seat is at 0, so passing 2 proves he crossed it. Without this
    // check, a boss who never moved would pass the test as well.
    EXPECT_GT(boss.t()->position().x, 2.0f) << "he walked through";
    EXPECT_FALSE(everSeated);
}

TEST_F(Fishing, ThePlayerStandsUpByTiltingTheStickPastTheMagnitude) {
    auto boss = test::MakeBoss(f.engine.scene(), Vec3(0.3f, 0, 0));
    ASSERT_GE(Until([&] { return Seated(boss.player); }), 0);
    test::Push({0.4f, 0});  // below InteractionOutMagnitude: he keeps fishing
    f.Frames(30);
    EXPECT_TRUE(Seated(boss.player));
    test::Push({0, -0.8f});
    f.Frames(1);
    // One frame after the push he is still inside the zone, so the state falls back to Enter, and
    // reaches Exit only once he has walked out.
    EXPECT_EQ(rig.seat->State(), ObjectInteractionStayState::Enter) << "he is at the back of the queue";
    EXPECT_EQ(rod->transform()->parent(), rig.seat->m_fishingRodParent.Get())
        << "the rod went back to the rack";
    ASSERT_GE(Until([&] { return rig.seat->State() == ObjectInteractionStayState::Exit; }, 3), 0)
        << "he walked out of the zone";
    EXPECT_EQ(boss.player->CharacterState(), CharacterState::Move);
}

// The takeover has two stages, each timed from the end of the one before: after 1 s the boss
// becomes the Worker, and 0.5 s later he is seated, 1.5 s in all.
TEST_F(Fishing, TheBossTakesOverFromAHiredFisherAfterStealWorkerSeatTime) {
    HumanController* hired = test::MakeHired(f.engine.scene(), "Fisher", Vec3(0.2f, 0, 0));
    ASSERT_NEAR(Until([&] { return Seated(hired); }), 0.5, 2.5 / 60);
    ASSERT_EQ(save().GetWorkerPositionList(CharacterType::Fishing)->size(), 1u)
        << "a seated hired fisher is counted";
    auto boss = test::MakeBoss(f.engine.scene(), Vec3(-0.5f, 0, 0));
    // Only Worker is tested here, since Seated would also wait for the boss to sit down and so add
    // the second stage.
    double stolen = Until([&] { return rig.seat->Worker.Get() == boss.player; }, 3);
    EXPECT_NEAR(stolen, 1.0, 2.5 / 60);
    EXPECT_EQ(hired->CharacterState(), CharacterState::Idle);
    EXPECT_EQ(hired->transform()->position().y, 0.0f);
    EXPECT_TRUE(save().GetWorkerPositionList(CharacterType::Fishing)->empty()) << "uncounted when it left";
    EXPECT_NEAR(Until([&] { return Seated(boss.player); }), 0.5, 2.5 / 60)
        << "then the boss sits down as usual";
}

TEST_F(Fishing, AHiredFisherWaitsInTheZoneUntilTheBossWalksOff) {
    auto boss = test::MakeBoss(f.engine.scene(), Vec3(0.3f, 0, 0));
    ASSERT_GE(Until([&] { return Seated(boss.player); }), 0);
    HumanController* hired = test::MakeHired(f.engine.scene(), "Fisher", Vec3(-0.5f, 0, 0));
    // Two seconds, twice the time the boss needs to take a seat from a hired fisher, so a takeover
    // would have happened by now.
    f.Frames(120);
    EXPECT_TRUE(Seated(boss.player)) << "a hired fisher never takes over from the boss";
    test::Push({0, -1});
    // Timed from the push, yet still about 0.5 s: the boss gives up the seat within a frame or so,
    // and the waiting fisher then needs just the usual time.
    EXPECT_NEAR(Until([&] { return Seated(hired); }, 3), 0.5, 2.5 / 60);
}

TEST_F(Fishing, TheBossCatchesTwiceAsFastAsAHiredFisher) {
    struct Case {
        bool player;
        double biteAfter;  // CoolTime 3 s at speed ability 1
    } cases[] = {{true, 1.5}, {false, 3.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player ? "the boss" : "a hired fisher");
        HumanController* who =
            c.player
                ? static_cast<HumanController*>(test::MakeBoss(f.engine.scene(), Vec3(0.3f, 0, 0)).player)
                : test::MakeHired(f.engine.scene(), "Fisher", Vec3(0.3f, 0, 0));
        // A wait above 0 marks a running cast. Until returns on the first frame it sees one, so
        // the bite is timed from the start of the wait.
        ASSERT_GE(Until([&] { return Seated(who) && rig.seat->m_fishGetWait > 0; }, 5), 0) << "the cast";
        // The full wait is 3 s for both fishers, so the boss's 1.5 s comes from the wait running
        // down twice as fast, not from a shorter wait.
        EXPECT_FLOAT_EQ(rig.seat->m_fishGetMax, 3.0f);
        EXPECT_NEAR(Until([&] { return rig.seat->m_fishGetWait <= 0; }, 5), c.biteAfter, 2.5 / 60);
        // The end of the wait is only the bite; the fish reaches the pile later, when it has been
        // reeled in.
        ASSERT_GE(Until([&] { return rig.pile->StackCount() == 1; }, 3), 0) << "the reel-in lands a fish";
        EXPECT_EQ(rig.pile->stackList[0]->PickupObjectType(), T::Fish01);
        EXPECT_EQ(save().GetFishingObjectCount(1), 1);
        // The fisher goes before the pile is emptied, so no further fish can land. The next case
        // needs a free seat and a saved count of 0 to expect exactly 1 again.
        f.engine.scene().DestroyImmediate(who->gameObject());
        f.Frames(1);
        rig.pile->Pickup(
            rig.pile->stackList[0],
            test::MakeCarrier<WorkerController>(f.engine.scene(), "Taker", Vec3(50, 0, 0)).worker);
        ASSERT_EQ(save().GetFishingObjectCount(1), 0);
    }
}

TEST_F(Fishing, TheFifthFishPutsTheFisherToSleepAndTakingOneWakesHim) {
    HumanController* hired = test::MakeHired(f.engine.scene(), "Fisher", Vec3(0.3f, 0, 0));
    // Five waits of 3 s take 15 s before casting and reeling are added, so the limit is raised
    // from the default 20 to 40.
    ASSERT_GE(Until([&] { return rig.pile->StackCount() == 5; }, 40), 0);
    f.Frames(1);
    EXPECT_TRUE(rig.seat->m_daze);
    EXPECT_EQ(hired->CharacterState(), CharacterState::Daze);
    EXPECT_EQ(rig.seat->m_think, "FishStack");
    UIIndicatorThink* bubble = UIIndicatorController::instance()->FindThink(rig.seat->transform());
    ASSERT_NE(bubble, nullptr) << "the bubble shows over the seat";
    EXPECT_EQ(bubble->ThinkImage(), "Texture/FishStack");
    EXPECT_EQ(rod->transform()->parent(), rig.seat->m_fishingRodParent.Get()) << "the rod rests on the rack";
    // Five seconds, longer than the wait for a fish, so that a fisher who was still awake would
    // have time for a bite.
    f.Frames(300);
    EXPECT_EQ(rig.pile->StackCount(), 5) << "asleep, he catches nothing";
    EXPECT_EQ(save().GetFishingObjectCount(1), 5);

    auto taker = test::MakeCarrier<WorkerController>(f.engine.scene(), "Taker", Vec3(50, 0, 0));
    // Pickup is called directly, so the taker can stand at x = 50, well away from the seat. One
    // fish less makes room, and that alone must wake the fisher.
    rig.pile->Pickup(rig.pile->stackList.back(), taker.worker);
    f.Frames(1);
    EXPECT_FALSE(rig.seat->m_daze);
    EXPECT_EQ(hired->CharacterState(), CharacterState::Fishing);
    EXPECT_TRUE(rig.seat->m_think.empty());
    EXPECT_EQ(UIIndicatorController::instance()->FindThink(rig.seat->transform()), nullptr) << "and goes";
    EXPECT_EQ(save().GetFishingObjectCount(1), 4) << "the saved catch follows the pile";
    EXPECT_GE(Until([&] { return rig.pile->StackCount() == 5; }, 10), 0) << "fishing resumed";
}

TEST_F(Fishing, LeavingMidCastLosesTheCast) {
    auto boss = test::MakeBoss(f.engine.scene(), Vec3(0.3f, 0, 0));
    ASSERT_GE(Until([&] { return Seated(boss.player) && rig.seat->m_fishGetWait > 0; }, 5), 0);
    // The hired fisher is already waiting when the boss leaves, so he gets the seat as soon as it
    // is free and would inherit any cast left running.
    HumanController* hired = test::MakeHired(f.engine.scene(), "Fisher", Vec3(-0.5f, 0, 0));
    test::Push({0, -1});
    ASSERT_GE(Until([&] { return Seated(hired); }, 3), 0);
    // −1 means that no cast is running. A countdown left over from the boss would show here as
    // some other value.
    EXPECT_EQ(rig.seat->m_fishGetWait, -1.0f) << "the new fisher starts a cast of his own";
    EXPECT_EQ(rig.pile->StackCount(), 0);
}

// The catch is saved before the seat exists, so the three fish on its pile can only come from
// Initialize. Number 2 keeps them apart from the fixture's seat 1.
TEST_F(Fishing, ASeatRefillsItsPileFromTheSavedCatch) {
    for (int i = 0; i < 3; ++i) save().AddFishingObject(2);
    auto other = test::MakeSeat<FishingSeat, FishObjectStack>(f.engine.scene(), Vec3(20, 0, 0));
    other.seat->m_no = 2;
    other.seat->Initialize();
    EXPECT_EQ(other.pile->StackCount(), 3);
    EXPECT_EQ(other.pile->m_parentSeat.Get(), other.seat);
    // Putting saved fish back on the pile must not count them as new catches, or the 3 would
    // become 6.
    EXPECT_EQ(save().GetFishingObjectCount(2), 3) << "restoring counts nothing twice";
}

TEST_F(Fishing, TheFloatLandsInsideTheWaterArea) {
    rig.seat->borderPosition01 = Vec3(-1.5f, -0.45f, 2.5f);
    rig.seat->borderPosition02 = Vec3(1.5f, -0.45f, 4.5f);
    // The borders are local to the seat. The quarter turn maps local z to world x and local x to
    // minus world z: a local point (1, −0.45, 3) lands at (3, −0.45, −1). Hence x must lie in 2.5
    // to 4.5 and z within 1.5 of 0.
    rig.seat->transform()->SetEulerAngles(Vec3(0, 90, 0));  // facing +x
    // Fifty samples, because a single one could lie inside the area by luck.
    for (int i = 0; i < 50; ++i) {
        Vec3 p = rig.seat->GetBobberPosition();
        EXPECT_GE(p.x, 2.5f - 1e-4f);
        EXPECT_LE(p.x, 4.5f + 1e-4f);
        EXPECT_LE(std::abs(p.z), 1.5f + 1e-4f);
        EXPECT_NEAR(p.y, -0.45f, 1e-4f);
    }
}

}  // namespace
}  // namespace sakanova

namespace sakanova {
namespace {

// The catch sound plays through the audio service once per fish, as the fish leaves the water,
// and not at all when the player has turned sound off.
TEST_F(Fishing, EachFishCaughtPlaysTheCatchSoundUnlessSoundIsOff) {
    for (bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "sound on" : "sound off");
        save().SetSound(sound);
        // A reference to the service's own list, so sounds played later show up in it; clearing it
        // starts each case from zero.
        std::vector<std::string>& played = f.engine.services().audio->played;
        played.clear();
        HumanController* fisher = test::MakeHired(f.engine.scene(), "Fisher", Vec3(0.3f, 0, 0));
        ASSERT_GE(Until([&] { return Seated(fisher) && rig.seat->m_fishGetWait > 0; }, 5), 0);
        EXPECT_TRUE(played.empty()) << "nothing while casting and waiting";
        // Two fish tell one sound per fish from a single sound per session: the count must be 1
        // and then 2, and stay 0 with sound off.
        for (int fish = 1; fish <= 2; ++fish) {
            ASSERT_GE(Until([&] { return rig.pile->StackCount() == fish; }, 10), 0);
            EXPECT_EQ(std::count(played.begin(), played.end(), "Catch"), sound ? fish : 0) << "fish " << fish;
        }
        f.engine.scene().DestroyImmediate(fisher->gameObject());
        f.Frames(1);
        // The second case waits for piles of 1 and 2 again, so it has to start with an empty one.
        // The fisher is already gone and cannot refill it meanwhile.
        while (!rig.pile->stackList.empty())
            rig.pile->Pickup(
                rig.pile->stackList.back(),
                test::MakeCarrier<WorkerController>(f.engine.scene(), "Taker", Vec3(50, 0, 0)).worker);
    }
}

}  // namespace
}  // namespace sakanova
