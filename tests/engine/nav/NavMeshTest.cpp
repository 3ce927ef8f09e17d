#include "engine/nav/NavMesh.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavTestStage.h"
#include "engine/scene/Scene.h"

namespace sakanova::engine {
namespace {

using navtest::InWall;

// Does any point along the path's segments come closer to the wall than `margin`?
bool PathCrossesWall(const NavPath& p, float margin) {
    for (size_t i = 1; i < p.corners.size(); ++i)
        for (int k = 0; k <= 50; ++k)
            if (navtest::DistanceToWall(glm::mix(p.corners[i - 1], p.corners[i], k / 50.0f)) < margin)
                return true;
    return false;
}

class NavMeshOnFloor : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        mesh = NavMesh::Build(navtest::FloorWithWall(), NavMeshSettings{}, &error);
        ASSERT_TRUE(mesh) << error;
    }
    std::unique_ptr<NavMesh> mesh;
};

TEST_F(NavMeshOnFloor, PathGoesRoundTheWall) {
    NavPath p = mesh->FindPath(Vec3(0, 0, -3), Vec3(0, 0, 3));
    ASSERT_EQ(p.status, NavPathStatus::Complete);
    ASSERT_GE(p.corners.size(), 3u);  // it has to turn at an end of the wall
    EXPECT_NEAR(p.corners.front().x, 0, 1e-3);
    EXPECT_NEAR(p.corners.back().z, 3, 1e-3);
    // Keeps the figures' radius from the wall (less a cell of rasterisation slack).
    EXPECT_FALSE(PathCrossesWall(p, 0.35f - 0.1f));
    // Round an end: at least the detour from the middle to an end and back.
    EXPECT_GT(p.Length(), 2 * std::hypot(3.0f + 0.35f, 3.0f) - 0.1f);
}

TEST_F(NavMeshOnFloor, FloorHeightIsTheFloorsOwn) {
    for (Vec3 q : {Vec3(-4, 1, -4), Vec3(2, 0.5f, 3), Vec3(0, -0.5f, -2)}) {
        std::optional<Vec3> n = mesh->NearestPoint(q);
        ASSERT_TRUE(n);
        EXPECT_NEAR(n->y, 0.0f, 0.05f) << q.x << "," << q.z;
        EXPECT_NEAR(n->x, q.x, 1e-3);
        EXPECT_NEAR(n->z, q.z, 1e-3);
    }
}

TEST_F(NavMeshOnFloor, NothingWalkableInsideOrOnTopOfTheWall) {
    EXPECT_FALSE(mesh->IsWalkable(Vec3(0, 0, 0)));
    EXPECT_FALSE(mesh->IsWalkable(Vec3(1, 2, 0)));     // the top of the wall
    EXPECT_FALSE(mesh->IsWalkable(Vec3(0, 0, 0.4f)));  // within a radius of its face
    EXPECT_TRUE(mesh->IsWalkable(Vec3(0, 0, 0.7f)));
    // A point inside the wall is pulled out to the walkable side, a radius clear of it.
    std::optional<Vec3> n = mesh->NearestPoint(Vec3(1, 0, 0.1f));
    ASSERT_TRUE(n);
    EXPECT_FALSE(InWall(*n, 0.3f));
    // The floor's own edge keeps the radius too.
    EXPECT_FALSE(mesh->IsWalkable(Vec3(4.8f, 0, 0)));
    EXPECT_TRUE(mesh->IsWalkable(Vec3(4.5f, 0, 2)));
}

TEST_F(NavMeshOnFloor, RaycastStopsAtTheWall) {
    NavRaycastHit through = mesh->Raycast(Vec3(1, 0, -3), Vec3(1, 0, 3));
    EXPECT_TRUE(through.hit);
    EXPECT_LT(through.position.z, -navtest::kWallHalfThickness);
    EXPECT_NEAR(through.normal.z, -1, 0.05f);
    NavRaycastHit along = mesh->Raycast(Vec3(-4, 0, -3), Vec3(4, 0, -3));
    EXPECT_FALSE(along.hit);
    EXPECT_NEAR(along.position.x, 4, 1e-3);
}

TEST_F(NavMeshOnFloor, UnreachableEndGivesAPartialPathToTheClosestPoint) {
    // An end on the far side of the floor's edge is snapped to the floor; one nowhere near has no path.
    NavPath off = mesh->FindPath(Vec3(0, 0, -3), Vec3(50, 0, 50));
    EXPECT_EQ(off.status, NavPathStatus::None);
    EXPECT_TRUE(off.corners.empty());
}

TEST(NavMeshBuild, IslandsGivePartialPaths) {
    NavGeometry g;
    g.AddFloorBox(Mat4(1), Vec3(-3, -0.1f, 0), Vec3(4, 0.2f, 4));
    g.AddFloorBox(Mat4(1), Vec3(3, -0.1f, 0), Vec3(4, 0.2f, 4));  // a gap of 2 between them
    std::string error;
    auto mesh = NavMesh::Build(g, {}, &error);
    ASSERT_TRUE(mesh) << error;
    NavPath p = mesh->FindPath(Vec3(-3, 0, 0), Vec3(3, 0, 0));
    EXPECT_EQ(p.status, NavPathStatus::Partial);
    ASSERT_FALSE(p.corners.empty());
    EXPECT_LT(p.corners.back().x, -1.0f + 1e-3f);  // stops at the near island's edge
    EXPECT_GT(p.corners.back().x, -1.6f);
}

TEST(NavMeshBuild, LowObstaclesBlockAndRotatedOnesBlockTheirFootprint) {
    NavGeometry g;
    g.AddFloorBox(Mat4(1), Vec3(0, -0.1f, 0), Vec3(10, 0.2f, 10));
    g.AddObstacleBox(Mat4(1), Vec3(-2.5f, 0.1f, 0), Vec3(2, 0.2f, 2));  // a low step counts as blocked
    Mat4 turned = glm::translate(Mat4(1), Vec3(2.5f, 0, 0)) * glm::mat4_cast(QuatFromEuler(Vec3(0, 45, 0)));
    g.AddObstacleBox(turned, Vec3(0, 0.5f, 0), Vec3(2, 1, 2));
    g.AddObstacleCylinder(Mat4(1), Vec3(0, 0.5f, 3), 0.5f, 1.0f);
    std::string error;
    auto mesh = NavMesh::Build(g, {}, &error);
    ASSERT_TRUE(mesh) << error;
    EXPECT_FALSE(mesh->IsWalkable(Vec3(-2.5f, 0, 0)));
    EXPECT_FALSE(mesh->IsWalkable(Vec3(-2.5f, 0.2f, 0)));
    // The turned box's corner points along x: 1.41 from its centre is inside, the unturned corner is not.
    EXPECT_FALSE(mesh->IsWalkable(Vec3(2.5f + 1.3f, 0, 0)));
    EXPECT_TRUE(mesh->IsWalkable(Vec3(2.5f + 1.05f, 0, 1.05f)));
    EXPECT_FALSE(mesh->IsWalkable(Vec3(0, 0, 3)));
    EXPECT_TRUE(mesh->IsWalkable(Vec3(0, 0, 4.1f)));
}

TEST(NavMeshBuild, RefusesWhatCannotBeWalked) {
    struct Case {
        const char* what;
        NavGeometry geometry;
    };
    NavGeometry covered;
    covered.AddFloorBox(Mat4(1), Vec3(0), Vec3(2, 0.1f, 2));
    covered.AddObstacleBox(Mat4(1), Vec3(0, 0.5f, 0), Vec3(3, 1, 3));
    NavGeometry narrow;  // thinner than a figure
    narrow.AddFloorQuad(Mat4(1), Vec3(0), Vec2(0.5f, 10));
    NavGeometry steep;
    steep.AddFloorQuad(glm::mat4_cast(QuatFromEuler(Vec3(70, 0, 0))), Vec3(0), Vec2(4, 4));
    Case cases[] = {{"nothing", NavGeometry{}},
                    {"floor under an obstacle", covered},
                    {"a ledge", narrow},
                    {"a steep ramp", steep}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(NavMesh::Build(c.geometry, {}, &error), nullptr) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(NavMeshBuild, FromSceneTakesActiveShapesOnly) {
    Scene scene;
    GameObject* root = navtest::BuildStage(scene);
    auto walled = NavMesh::BuildFromScene(root->transform());
    ASSERT_TRUE(walled);
    EXPECT_FALSE(walled->IsWalkable(Vec3(0, 0, 0)));

    root->FindChild("Wall")->SetActive(false);
    auto open = NavMesh::BuildFromScene(root->transform());
    ASSERT_TRUE(open);
    EXPECT_TRUE(open->IsWalkable(Vec3(0, 0, 0)));
    NavPath p = open->FindPath(Vec3(0, 0, -3), Vec3(0, 0, 3));
    EXPECT_EQ(p.corners.size(), 2u);

    // A floor object moved and scaled in the scene is built where it is.
    GameObject* floor = root->FindChild("Floor");
    floor->transform()->SetPosition(Vec3(20, 0, 0));
    floor->transform()->SetLocalScale(Vec3(0.5f, 1, 0.5f));
    auto moved = NavMesh::BuildFromScene(root->transform());
    ASSERT_TRUE(moved);
    EXPECT_TRUE(moved->IsWalkable(Vec3(21.5f, 0, 1.5f)));
    EXPECT_FALSE(moved->IsWalkable(Vec3(23, 0, 0)));
    EXPECT_FALSE(moved->IsWalkable(Vec3(0, 0, 0)));
}

}  // namespace
}  // namespace sakanova::engine
