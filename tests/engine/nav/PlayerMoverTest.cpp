#include "engine/nav/PlayerMover.h"

#include <gtest/gtest.h>

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavTestStage.h"
#include "engine/nav/NavWorld.h"

namespace sakanova::engine {
namespace {

using navtest::InWall;

class PushedPlayer : public ::testing::Test {
  protected:
    void SetUp() override {
        mesh = NavMesh::Build(navtest::FloorWithWall());
        ASSERT_TRUE(mesh);
        player = scene.CreateObject("Player")->AddComponent<PlayerMover>();
        player->SetMesh(mesh.get());
    }
    // Pushes at `speed` along `direction` for `seconds` at 60 frames a second; fails on the
    // first frame that leaves the floor or enters the wall.
    void Push(Vec3 direction, float seconds, float speed = 6.0f) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            // Normalizing makes a diagonal push as long as a straight one: 6 units a second is 0.1
            // a frame. The direction must not be zero.
            Vec3 at = player->Move(glm::normalize(direction) * speed / 60.0f);
            ASSERT_TRUE(mesh->IsWalkable(at, 0.02f))
                << "left the floor at frame " << i << ": " << at.x << ", " << at.z;
            // The grown footprint reaches 0.2 + 0.25 = 0.45 from the wall's middle line.
            ASSERT_FALSE(InWall(at, 0.25f)) << "in the wall at frame " << i;
            ASSERT_NEAR(at.y, 0.0f, 0.05f);
        }
    }
    Scene scene;
    std::unique_ptr<NavMesh> mesh;
    PlayerMover* player = nullptr;
};

TEST_F(PushedPlayer, WallsAndFloorEdgesHoldForFiveSeconds) {
    struct Case {
        const char* what;
        Vec3 start, push;
        float speed;
    };
    const Case cases[] = {
        {"into the wall's face", Vec3(1, 0, -2), Vec3(0, 0, 1), 6},
        {"into the wall from the far side", Vec3(-1, 0, 2), Vec3(0, 0, -1), 6},
        {"off the floor's edge", Vec3(0, 0, -3), Vec3(1, 0, 0), 6},
        {"into a floor corner", Vec3(-2, 0, -2), Vec3(-1, 0, -1), 6},
        {"fast, at a slant into the wall", Vec3(2, 0, -2), Vec3(0.1f, 0, 1), 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->transform()->SetPosition(c.start);
        Push(c.push, 5.0f, c.speed);
        // A failed ASSERT inside Push returns only from Push, so the loop has to stop itself.
        if (HasFatalFailure()) return;
    }
}

TEST_F(PushedPlayer, SlidesAlongAWallItPushesAtAnAngle) {
    player->transform()->SetPosition(Vec3(-1, 0, -2));
    // Three units at 45 degrees are about 2.1 along each axis: x is free to go from -1 to about
    // 1.1, while z is held by the wall.
    Push(Vec3(1, 0, 1), 1.0f, 3.0f);
    Vec3 at = player->transform()->position();
    EXPECT_GT(at.x, 0.5f);  // kept moving sideways along the wall
    EXPECT_LT(at.z, -0.5f);
    EXPECT_GT(at.z, -0.7f);  // pressed against it
}

TEST_F(PushedPlayer, PushedRoundTheEndOfTheWallItReachesTheFarSide) {
    player->transform()->SetPosition(Vec3(0, 0, -2));
    Push(Vec3(1, 0, 0), 1.0f);  // to x = 4, past the wall's end at 3
    Push(Vec3(0, 0, 1), 1.0f);
    // Each of the three pushes covers up to 6 units, so even from the floor's edge at x = 5 this
    // one ends west of 0.
    Push(Vec3(-1, 0, 0), 1.0f);
    Vec3 at = player->transform()->position();
    EXPECT_GT(at.z, 2.0f);
    EXPECT_LT(at.x, 0.0f);
}

TEST_F(PushedPlayer, StartingOffTheFloorItIsPutOnIt) {
    player->transform()->SetPosition(Vec3(0, 0, 0.05f));  // inside the wall
    // A zero displacement still puts the player on the mesh, so the start position needs no
    // separate snap.
    Vec3 at = player->Move(Vec3(0));
    EXPECT_TRUE(mesh->IsWalkable(at, 0.02f));
    EXPECT_FALSE(InWall(at, 0.25f));
}

TEST(PlayerMoverWithoutNavmesh, MovesFreelyAndIgnoresNonsense) {
    Scene scene;
    auto* p = scene.CreateObject("Player")->AddComponent<PlayerMover>();
    p->Move(Vec3(1, 0, 2));
    EXPECT_EQ(p->transform()->position(), Vec3(1, 0, 2));
    // A NaN that reached the transform would spoil every later move, since each starts from the
    // stored position.
    p->Move(Vec3(NAN, 0, 0));
    EXPECT_EQ(p->transform()->position(), Vec3(1, 0, 2));
}

TEST(PlayerMoverInAScene, UsesTheNavWorldsMesh) {
    Scene scene;
    GameObject* root = navtest::BuildStage(scene);
    auto* world = root->AddComponent<NavWorld>();
    ASSERT_TRUE(world->Build());
    auto* p = scene.CreateObject("Player")->AddComponent<PlayerMover>();
    p->transform()->SetPosition(Vec3(1, 0, -2));
    // Twelve units in all: unhindered, the player would end at z = 10.
    for (int i = 0; i < 120; ++i) p->Move(Vec3(0, 0, 0.1f));
    EXPECT_LT(p->transform()->position().z, -0.5f);
}

// Figures seated on the test stage's floor south of the wall: the player pushed at them by the
// stick keeps out of their circles (theirs and his radius) and goes on past them, a figure
// against the wall included; one that got up is walked through.
class PlayerAmongSeated : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject* root = navtest::BuildStage(scene);
        ASSERT_TRUE(root->AddComponent<NavWorld>()->Build());
        player = scene.CreateObject("Player")->AddComponent<PlayerMover>();
    }
    NavAgent* Seat(Vec3 at, bool seated) {
        GameObject* g = scene.CreateObject("Seated");
        g->transform()->SetPosition(at);
        auto* a = g->AddComponent<NavAgent>();
        a->SetCanMove(false);
        a->blocksWhileStopped = seated;
        return a;
    }
    Scene scene;
    PlayerMover* player = nullptr;
};

TEST_F(PlayerAmongSeated, PushedAtASeatedFigureHeIsHeldOffAndGoesPast) {
    struct Case {
        const char* what;
        Vec3 seat, start, push;
        bool seated;
        float pastX;  // he ends beyond this
    };
    const Case cases[] = {
        {"straight at it in the open", Vec3(0, 0, -3), Vec3(-3, 0, -3), Vec3(1, 0, 0), true, 2.0f},
        {"slanting at it", Vec3(0, 0, -3), Vec3(-3, 0, -2.6f), Vec3(1, 0, -0.1f), true, 2.0f},
        {"along the wall, leaning into it, at one sat against it", Vec3(0, 0, -0.6f), Vec3(-2.5f, 0, -0.6f),
         Vec3(1, 0, 0.2f), true, 1.5f},
        {"into a corner of the floor where one sits", Vec3(4.3f, 0, -4.3f), Vec3(2, 0, -2), Vec3(1, 0, -1),
         true, -10.0f},
        {"at one that got up", Vec3(0, 0, -3), Vec3(-3, 0, -3), Vec3(1, 0, 0), false, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavAgent* seat = Seat(c.seat, c.seated);
        player->transform()->SetPosition(c.start);
        const float reach = seat->radius + player->radius;
        float closest = 1e9f;
        for (int i = 0; i < 120; ++i) {
            Vec3 at = player->Move(glm::normalize(c.push) * 5.0f / 60.0f);
            ASSERT_FALSE(InWall(at, 0.25f)) << "in the wall at frame " << i;
            closest = std::min(closest, std::hypot(at.x - c.seat.x, at.z - c.seat.z));
        }
        const Vec3 at = player->transform()->position();
        if (c.seated)
            EXPECT_GE(closest, reach - 1e-3f) << "stood inside the seated figure";
        else
            EXPECT_LT(closest, 0.1f) << "went round a figure that is not seated";
        EXPECT_GT(at.x, c.pastX) << "held at " << at.x << ", " << at.z;
        scene.DestroyImmediate(seat->gameObject());
    }
}

}  // namespace
}  // namespace sakanova::engine
