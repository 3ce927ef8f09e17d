// The boss and the stick: how far and which way he walks for a push, when the stick leaves him
// alone, and how fast his upgrades and the boost make him.
#include "game/characters/PlayerController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/characters/CameraFollow.h"
#include "game/characters/CharacterTestSupport.h"
#include "game/core/BuffManager.h"
#include "game/core/VariableManager.h"
#include "game/stacks/CarrierTestSupport.h"
#include "game/ui/UIManager.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

using engine::Vec2;
using engine::Vec3;
using S = CharacterState;

// atan2 takes x first, so 0 degrees is +Z and 90 is +X, the same sense as the stick's up and
// right. The result lies between -180 and 180.
float Yaw(const engine::Transform* t) {
    Vec3 f = t->forward();
    return std::atan2(f.x, f.z) * engine::kRad2Deg;
}

// Puts one boss in the scene with the stick let go and a pace of 5 units a second: moveSpeed 5
// times the level 1 ability of 1.0 times a boost of 1. PlayerSpeedLv is static and outlives the
// fixture, so it is set on the way in and put back to 1 on the way out.
class BossWalk : public ::testing::Test {
  protected:
    BossWalk() {
        PlayerController::PlayerSpeedLv = 1;
        test::UseWorkerAbilities({{WorkerUpgradeType::PlayerSpeedUp, 1, 1.0f},
                                  {WorkerUpgradeType::PlayerSpeedUp, 2, 1.5f},
                                  {WorkerUpgradeType::PlayerSpeedUp, 3, 4.0f}});
        boss = test::MakeBoss(f.engine.scene());
        boss.player->moveSpeed = 5;
        // Has to come after the level, the table and moveSpeed are in place, since the pace is
        // worked out in this call.
        boss.player->SetSpeed(1);
        test::Release();
    }
    ~BossWalk() override { PlayerController::PlayerSpeedLv = 1; }

    test::EngineFixture f;
    test::Boss boss;
};

TEST_F(BossWalk, StickDirectionIsTheWorldDirectionAndTiltScalesTheWalk) {
    struct Case {
        const char* what;
        Vec2 stick;
        Vec3 step;  // per second
        float yaw;
    };
    // The diagonal push (0.6, 0.8) has length 1, so he covers the full 5 units, split into 3 and
    // 4, and faces atan2(0.6, 0.8), about 36.87 degrees.
    const Case cases[] = {
        {"up walks to +Z", {0, 1}, {0, 0, 5}, 0},
        {"right walks to +X", {1, 0}, {5, 0, 0}, 90},
        {"down walks to -Z", {0, -1}, {0, 0, -5}, 180},
        {"half a push walks half as fast", {-0.5f, 0}, {-2.5f, 0, 0}, -90},
        {"a diagonal keeps its length", {0.6f, 0.8f}, {3, 0, 4}, 36.87f},
    };
    for (const Case& c : cases) {
        boss.t()->SetPosition(Vec3(0));
        test::Push(c.stick);
        f.Seconds(1);
        Vec3 p = boss.t()->position();
        EXPECT_NEAR(p.x, c.step.x, 0.05f) << c.what;
        EXPECT_NEAR(p.z, c.step.z, 0.05f) << c.what;
        EXPECT_EQ(p.y, 0.0f) << c.what;
        float yaw = Yaw(boss.t());
        // remainder folds whole turns away, so facing -180 counts as equal to the expected 180.
        EXPECT_NEAR(std::remainder(yaw - c.yaw, 360.0f), 0, 0.1f) << c.what;
        EXPECT_EQ(boss.player->CharacterState(), S::Move) << c.what;
        EXPECT_EQ(boss.player->lookDirection, c.stick) << c.what;
    }
}

TEST_F(BossWalk, ASlightPushMovesATinyBitButDoesNotTurn) {
    test::Push({1, 0});
    f.Frames(1);  // now facing +X
    Vec3 start = boss.t()->position();
    // A length of 0.01 is still on the no-turn side; 0.0101 below is the first push tried that
    // turns him. One second at this tilt covers 5 x 0.01 = 0.05 units, along +X where he already
    // faces.
    test::Push({0, 0.01f});  // straight up, but barely pushed
    f.Seconds(1);
    Vec3 moved = boss.t()->position() - start;
    EXPECT_NEAR(Yaw(boss.t()), 90, 0.01f) << "a push of 0.01 must not turn him";
    // He walks the tiny bit along the way he faces, not the way the stick points.
    EXPECT_NEAR(moved.x, 5 * 0.01f, 0.002f);
    EXPECT_NEAR(moved.z, 0, 1e-5f);
    EXPECT_EQ(boss.player->CharacterState(), S::Move);

    test::Push({0, 0.0101f});  // just past the threshold: he turns
    f.Frames(1);
    EXPECT_NEAR(Yaw(boss.t()), 0, 0.01f);
}

TEST_F(BossWalk, WorkingStatesIgnoreTheStick) {
    for (S state : {S::Fishing, S::Cook, S::Daze, S::Seat, S::Counter}) {
        boss.t()->SetPosition(Vec3(1, 0, 1));
        boss.player->SetState(state);
        test::Push({1, 0});
        f.Frames(30);
        EXPECT_EQ(boss.t()->position(), Vec3(1, 0, 1)) << static_cast<int>(state);
        test::Release();
        f.Frames(2);
        EXPECT_EQ(boss.player->CharacterState(), state) << "letting go must not stand him up";
        boss.player->SetState(S::Idle);
    }
}

TEST_F(BossWalk, LettingGoStandsHimStill) {
    test::Push({0, 1});
    f.Frames(10);
    EXPECT_EQ(boss.player->CharacterState(), S::Move);
    Vec3 at = boss.t()->position();
    test::Release();
    f.Frames(1);
    EXPECT_EQ(boss.player->CharacterState(), S::Idle);
    f.Frames(10);
    EXPECT_EQ(boss.t()->position(), at);
}

TEST_F(BossWalk, ASwitchedOffStickLetsGoAndMovesNobody) {
    test::Push({0, 1});
    f.Frames(5);
    Joystick* stick = UIManager::instance()->joystick();
    // Switching the stick off clears held and direction within the call; no frame has run when
    // they are read.
    stick->SetEnabled(false);
    EXPECT_FALSE(test::Stick().held);
    EXPECT_EQ(test::Stick().direction, Vec2(0, 0));
    Vec3 at = boss.t()->position();
    test::Push({0, 1});  // a front end that still reports a finger
    f.Frames(10);
    EXPECT_EQ(boss.t()->position(), at);
    EXPECT_EQ(boss.player->CharacterState(), S::Idle);
    // No new push is made here. The one from before is still reported, and it moves him once the
    // stick is on again.
    stick->SetEnabled(true);
    f.Frames(10);
    EXPECT_GT(boss.t()->position().z, at.z);
}

TEST_F(BossWalk, WithoutAStickNothingHappens) {
    boss.player->joystick = nullptr;
    // From Move, either a step or a return to Idle would show, so finding both place and state
    // unchanged means his walk was skipped.
    boss.player->SetState(S::Move);
    test::Push({0, 1});
    f.Frames(10);
    EXPECT_EQ(boss.t()->position(), Vec3(0));
    EXPECT_EQ(boss.player->CharacterState(), S::Move);
}

TEST_F(BossWalk, SpeedComesFromTheUpgradeTableTimesTheBoostCappedByTheTuning) {
    VariableManager::instance()->WorkerMoveMaxSpeed = 16;
    struct Case {
        int level;
        float boost;
        float speed, animSpeed, animRate;
    };
    // Speed is 5 x ability x boost, held to 16: level 2 with boost 2 gives 5 x 1.5 x 2 = 15, and
    // level 3 gives 5 x 4 = 20, cut to 16. The Speed parameter is the final speed over moveSpeed,
    // so 16 / 5 = 3.2. AnimationSpeed follows the boost alone, 0.5 at 1 and 1 at 2. A level
    // missing from the table gives a speed of 0.
    const Case cases[] = {
        {1, 1, 5, 1, 0.5f},        // the base pace
        {2, 1, 7.5f, 1.5f, 0.5f},  // the table's ability
        {2, 2, 15, 3, 1},          // boosted: clips play at full rate
        {3, 1, 16, 3.2f, 0.5f},    // 20 capped at 16
        {9, 1, 0, 0, 0.5f},        // no entry: he stands
    };
    for (const Case& c : cases) {
        PlayerController::PlayerSpeedLv = c.level;
        boss.player->SetSpeed(c.boost);
        EXPECT_FLOAT_EQ(boss.player->speed, c.speed) << "level " << c.level << " boost " << c.boost;
        EXPECT_FLOAT_EQ(boss.animator->GetFloat("Speed"), c.animSpeed) << c.level;
        EXPECT_FLOAT_EQ(boss.animator->GetFloat("AnimationSpeed"), c.animRate) << c.level;
    }
}

TEST_F(BossWalk, TheBoostReachesHimOnceAndLeavesWithHim) {
    BuffManager* buffs = BuffManager::instance();
    // Taken with the boss already listening, so it includes him and drops by one when he is
    // destroyed.
    int listeners = buffs->BuffReceiverCount();
    // Switched off and on again he listens once, not twice.
    boss.player->SetEnabled(false);
    boss.player->SetEnabled(true);
    EXPECT_EQ(buffs->BuffReceiverCount(), listeners);
    buffs->ActiveBuff(BuffType::Boost, true, 30);
    EXPECT_FLOAT_EQ(boss.player->speed, 5 * VariableManager::instance()->BoostEffect);
    buffs->ActiveBuff(BuffType::Boost, false, 0);
    EXPECT_FLOAT_EQ(boss.player->speed, 5);
    f.engine.scene().DestroyImmediate(boss.player->gameObject());
    EXPECT_EQ(buffs->BuffReceiverCount(), listeners - 1);
    buffs->ActiveBuff(BuffType::Boost, true, 30);  // nobody left to call
}

TEST_F(BossWalk, InitialiseSwitchesTheStickOnAndPutsTheCameraOnHim) {
    UIManager::instance()->joystick()->SetEnabled(false);
    boss.t()->SetPosition(Vec3(3, 0, 4));
    boss.player->Initialize();
    EXPECT_TRUE(test::Stick().enabled);
    CameraFollow* cam = CameraFollow::instance();
    EXPECT_EQ(cam->Target(), boss.t());
    EXPECT_EQ(cam->cameraState, CameraState::Lock);
    // The camera is already in place when Initialize returns: no frame runs between the call and
    // this check.
    EXPECT_EQ(cam->transform()->position(), Vec3(3, 0, 4) + cam->direction * cam->distance);
    EXPECT_EQ(boss.pile->m_parent.Get(), boss.t());
}

}  // namespace
}  // namespace sakanova
