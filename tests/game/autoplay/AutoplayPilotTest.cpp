// The self-playing boss's walking: on a small walled floor the pilot brings him to a point by
// the stick alone, round the wall when it stands in the way, and never through it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/nav/NavWorld.h"
#include "game/autoplay/AutoplayPilot.h"
#include "game/characters/BuildStageNavMesh.h"
#include "game/characters/CharacterTestSupport.h"
#include "game/stacks/CarrierTestSupport.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

using engine::Vec3;

TEST(AutoplayPilot, WalksTheBossToEachPointByTheStickRoundTheWallNeverThroughIt) {
    struct Case {
        const char* what;
        Vec3 start, goal;
        float seconds;  // a straight walk at 5 units a second, with room for the detour
    };
    const Case cases[] = {
        {"in the open", Vec3(-3, 0, -3), Vec3(3, 0, -4), 3},
        {"straight behind the wall: round its end", Vec3(0, 0, -2), Vec3(0, 0, 2), 5},
        {"corner to corner past the wall", Vec3(-4, 0, -4), Vec3(4, 0, 4), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::EngineFixture f;
        PlayerController::PlayerSpeedLv = 1;
        test::UseWorkerAbilities({{WorkerUpgradeType::PlayerSpeedUp, 1, 1.0f}});
        Stage* stage = test::MakeWalledStage(f.engine.scene());
        ASSERT_TRUE(BuildStageNavMesh(stage));
        const engine::NavMesh* mesh = stage->GetComponent<engine::NavWorld>()->mesh();
        test::Boss boss = test::MakeBoss(f.engine.scene(), c.start);
        boss.player->SetSpeed(1);
        AutoplayPilot pilot(7);
        engine::JoystickState& stick = f.engine.input().joystick;
        bool arrived = false;
        for (int frame = 0; frame < static_cast<int>(c.seconds * 60) && !arrived; ++frame) {
            arrived = pilot.Steer(boss.t()->position(), c.goal, mesh, stick) < 0.3f;
            ASSERT_LE(std::hypot(stick.direction.x, stick.direction.y), 1.0001f)
                << "a stick is at most fully tilted";
            f.Frames(1);
            Vec3 p = boss.t()->position();
            ASSERT_FALSE(std::fabs(p.x) < test::kWallHalfLength && std::fabs(p.z) < test::kWallHalfThickness)
                << "in the wall at frame " << frame << ": " << p.x << ", " << p.z;
        }
        Vec3 p = boss.t()->position();
        EXPECT_TRUE(arrived) << "stopped at " << p.x << ", " << p.z;
    }
}

}  // namespace
}  // namespace sakanova
