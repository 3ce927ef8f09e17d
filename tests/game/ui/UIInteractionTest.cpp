// The boss's interaction gauge as the interface holds it: it fills while he stands still in a
// seat's zone for InteractionTime, hides when he sits down or walks off, and follows the boss.
#include "game/ui/UIInteraction.h"

#include <gtest/gtest.h>

#include "game/characters/CharacterTestSupport.h"
#include "game/effects/EffectManager.h"
#include "game/save/UserDataManager.h"
#include "game/stacks/FishObjectStack.h"
#include "game/stacks/ItemTestSupport.h"
#include "game/stations/FishingSeat.h"
#include "game/stations/StationTestSupport.h"
#include "game/ui/UIManager.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

using engine::Vec3;
using T = PickupObjectType;
using W = WorkerUpgradeType;

// Sets up one fishing seat and a boss standing beside it, and watches the single gauge that
// UIManager owns while the seat moves through its states. The seat drives the gauge; the tests
// only place the boss, push the stick and let frames pass. Upgrade levels, tables and
// InteractionTime are set before the seat is initialised, and the interface enters InGame last,
// which leaves the gauge empty and hidden.
class BossGauge : public ::testing::Test {
  protected:
    BossGauge() {
        f.engine.time().fixedDeltaTime = 1.0f / 60.0f;
        UserDataManager::instance();
        EffectManager::instance();
        test::CodeItemPool();
        // These levels are static and outlive a test, so each test sets them again.
        FishingSeat::FishingSpeedLv = 1;
        FishingSeat::FishingStorageLv = 1;
        PlayerController::PlayerSpeedLv = 1;
        test::UseTables({{T::Fish01, T::Sushi01, 3}},
                        {{W::FishingSpeedUp, 1, 1}, {W::FishingStorageUp, 1, 5}, {W::PlayerSpeedUp, 1, 1}});
        // Half a second is 30 fixed steps, and 0.2 s of standing adds 0.4 to the fill.
        VariableManager::instance()->InteractionTime = 0.5f;
        rig = test::MakeSeat<FishingSeat, FishObjectStack>(f.engine.scene(), Vec3(0));
        rig.seat->m_no = 1;
        rig.seat->Initialize();
        ui = UIManager::instance();
        ui->SetUI(UIType::InGame);
        test::Release();
    }
    // Tests end with the stick still pushed, so it is released here as well as in the constructor;
    // otherwise the next boss could start out walking.
    ~BossGauge() override { test::Release(); }
    UIInteraction& gauge() { return ui->uIInteraction(); }

    test::EngineFixture f;
    test::SeatRig<FishingSeat, FishObjectStack> rig;
    UIManager* ui = nullptr;
};

TEST_F(BossGauge, ShowsDuringTheInteractionTimeAndHidesOnceSeated) {
    EXPECT_FALSE(gauge().Active()) << "play starts with the gauge hidden";
    auto boss = test::MakeBoss(f.engine.scene(), Vec3(0.3f, 0, 0));
    gauge().Initialize(boss.t());

    f.Frames(2);
    ASSERT_TRUE(gauge().Active()) << "standing still in the zone";
    // The gain is measured from this value because the first two frames have already filled a
    // little.
    float before = gauge().Fill();
    EXPECT_GT(before, 0.0f);
    f.Seconds(0.2);
    EXPECT_TRUE(gauge().Active());
    EXPECT_NEAR(gauge().Fill(), before + 0.2f / 0.5f, 0.05f) << "it fills over InteractionTime";
    EXPECT_EQ(gauge().Target(), boss.t()) << "it floats over the boss";

    // Bounded at 60 frames, so a seat that is never taken fails the assertion below instead of
    // looping for ever.
    for (int i = 0; i < 60 && rig.seat->State() != ObjectInteractionStayState::Stay; ++i) f.Frames(1);
    ASSERT_EQ(rig.seat->State(), ObjectInteractionStayState::Stay) << "he took the seat";
    EXPECT_FALSE(gauge().Active()) << "sitting down hides it";
    // While fishing the seat shows its own bite gauge; standing up hides the gauge again.
    test::Push({0, -1});
    f.Frames(1);
    EXPECT_FALSE(gauge().Active()) << "standing up hides it";
}

TEST_F(BossGauge, WalkingOffBeforeTheSeatIsTakenHidesIt) {
    auto boss = test::MakeBoss(f.engine.scene(), Vec3(0.3f, 0, 0));
    // Less than the 0.5 s needed, so the gauge is showing but the seat is not yet taken.
    f.Seconds(0.2);
    ASSERT_TRUE(gauge().Active());
    boss.player->SetSpeed(1);
    // He stands at x = 0.3 with the seat at the origin, so a push along +x leads straight out of
    // the zone.
    test::Push({1, 0});
    for (int i = 0; i < 120 && rig.seat->State() != ObjectInteractionStayState::Exit; ++i) f.Frames(1);
    ASSERT_EQ(rig.seat->State(), ObjectInteractionStayState::Exit) << "he left the zone";
    EXPECT_FALSE(gauge().Active());
}

TEST_F(BossGauge, EnteringPlayStartsItEmptyAndHidden) {
    // Setting a fill also shows the gauge, which gives the two interface switches below something
    // to keep or to clear.
    gauge().SetGauge(0.7f);
    ui->SetUI(UIType::Loading);
    EXPECT_TRUE(gauge().Active()) << "loading leaves it alone";
    ui->SetUI(UIType::InGame);
    EXPECT_FALSE(gauge().Active());
    EXPECT_EQ(gauge().Fill(), 0.0f);
    gauge().SetGauge(3.0f);
    EXPECT_EQ(gauge().Fill(), 1.0f) << "a fill is kept within [0, 1]";
}

}  // namespace
}  // namespace sakanova
