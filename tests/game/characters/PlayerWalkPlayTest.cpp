// Play tests on a small walled floor: the boss steered by the stick over the navmesh the
// stage builds for itself.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/nav/NavWorld.h"
#include "game/characters/BuildStageNavMesh.h"
#include "game/characters/CharacterTestSupport.h"
#include "game/stacks/CarrierTestSupport.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

using engine::Vec2;
using engine::Vec3;

class WalledFloor : public ::testing::Test {
  protected:
    WalledFloor() {
        PlayerController::PlayerSpeedLv = 1;
        test::UseWorkerAbilities({{WorkerUpgradeType::PlayerSpeedUp, 1, 1.0f}});
        stage = test::MakeWalledStage(f.engine.scene());
        built = BuildStageNavMesh(stage);
    }
    bool InsideFloor(Vec3 p) const {
        float edge = test::kFloorHalf;
        return std::fabs(p.x) <= edge && std::fabs(p.z) <= edge;
    }
    bool InWall(Vec3 p, float margin) const {
        return std::fabs(p.x) < test::kWallHalfLength + margin &&
               std::fabs(p.z) < test::kWallHalfThickness + margin;
    }
    // Pushes the stick for `seconds`; fails on the first frame the boss stands off the floor or
    // in the wall.
    void Drive(Vec2 stick, float seconds) {
        test::Push(stick);
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            f.Frames(1);
            Vec3 p = boss.t()->position();
            ASSERT_TRUE(InsideFloor(p)) << "off the floor at frame " << i << ": " << p.x << ", " << p.z;
            ASSERT_FALSE(InWall(p, 0.2f)) << "in the wall at frame " << i << ": " << p.x << ", " << p.z;
            ASSERT_EQ(p.y, 0.0f);
        }
    }

    test::EngineFixture f;
    Stage* stage = nullptr;
    bool built = false;
    test::Boss boss;
};

TEST_F(WalledFloor, TheStageBuildsItsNavmeshOnItsRoot) {
    ASSERT_TRUE(built);
    auto* world = stage->GetComponent<engine::NavWorld>();
    ASSERT_NE(world, nullptr);
    ASSERT_NE(world->mesh(), nullptr);
    EXPECT_TRUE(world->mesh()->IsWalkable(Vec3(0, 0, -3), 0.05f));
    EXPECT_FALSE(world->mesh()->IsWalkable(Vec3(0, 0, 0), 0.05f)) << "the wall is not floor";
    // Built again with nothing changed on the floor: the same world and mesh, no tile rebuilt.
    const engine::NavMesh* before = world->mesh();
    EXPECT_TRUE(BuildStageNavMesh(stage));
    EXPECT_EQ(stage->gameObject()->GetComponents<engine::NavWorld>().size(), 1u);
    EXPECT_EQ(world->mesh(), before);
    EXPECT_EQ(world->mesh()->lastRebuiltTiles(), 0);
    EXPECT_FALSE(BuildStageNavMesh(nullptr));
}

TEST_F(WalledFloor, PushedIntoAWallOrOffTheEdgeForFiveSecondsHeStaysOnTheFloor) {
    ASSERT_TRUE(built);
    struct Case {
        const char* what;
        Vec3 start;
        Vec2 stick;
    };
    const Case cases[] = {
        {"into the wall's face", Vec3(1, 0, -2), {0, 1}},
        {"into the wall from behind", Vec3(-1, 0, 2), {0, -1}},
        {"off the east edge", Vec3(3, 0, -3), {1, 0}},
        {"into the south-west corner", Vec3(-2, 0, -2), {-0.7f, -0.7f}},
        {"a slight push at a slant into the wall", Vec3(2, 0, -1), {0.1f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boss = test::MakeBoss(f.engine.scene(), c.start);
        boss.player->SetSpeed(1);
        Drive(c.stick, 5);
        f.engine.scene().DestroyImmediate(boss.player->gameObject());
    }
}

TEST_F(WalledFloor, PushedAlongTheWallHeGoesRoundItsEndToTheFarSide) {
    ASSERT_TRUE(built);
    boss = test::MakeBoss(f.engine.scene(), Vec3(1.5f, 0, -1.5f));
    boss.player->SetSpeed(1);
    // Up and to the right: he meets the wall, slides along it, rounds its end and goes on up.
    Drive({0.45f, 0.89f}, 4);
    Vec3 p = boss.t()->position();
    EXPECT_GT(p.z, 1.0f) << "still on the near side: " << p.x << ", " << p.z;
    EXPECT_GT(p.x, test::kWallHalfLength);
}

}  // namespace
}  // namespace sakanova
