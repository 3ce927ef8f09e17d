// The tiled navmesh: opening or closing an area rebuilds only the tiles it covers, figures
// walking or standing there carry on, and a floor changed step by step is the same floor as
// one built whole from the final shapes.
#include <gtest/gtest.h>

#include <DetourNavMesh.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSurface.h"
#include "engine/nav/NavTestStage.h"
#include "engine/nav/NavWorld.h"
#include "engine/nav/PlayerMover.h"
#include "engine/prefs/MemoryPrefsStore.h"

namespace sakanova::engine {
namespace {

using navtest::Polygons;

// A 24 × 8 floor (several tiles each way) and a counter that comes with an area: across the
// room from the south wall at x = 0, leaving a way round its north end.
class TiledStage : public ::testing::Test {
  protected:
    TiledStage()
        : engine(EngineConfig{}, std::make_unique<MemoryPrefsStore>(), std::make_unique<FixedClock>()) {
        Log::SetEchoToStderr(false);
        root = engine.scene().CreateObject("Stage");
        auto* floor = engine.scene().CreateObject("Floor", root->transform())->AddComponent<NavSurface>();
        floor->center = Vec3(0, -0.1f, 0);
        floor->size = Vec3(24, 0.2f, 8);
        area = engine.scene().CreateObject("Area", root->transform());
        area->transform()->SetPosition(Vec3(0, 0.5f, -1));
        auto* counter = area->AddComponent<NavObstacle>();
        counter->center = Vec3(0);
        counter->size = Vec3(0.6f, 1, 6);
        area->SetActive(false);
        world = root->AddComponent<NavWorld>();
        engine.Frame(1.0f / 60.0f);
    }
    ~TiledStage() override { Log::SetEchoToStderr(true); }

    NavAgent* MakeAgent(const Vec3& at) {
        GameObject* g = engine.scene().CreateObject("Figure");
        g->transform()->SetPosition(at);
        return g->AddComponent<NavAgent>();
    }
    bool InCounter(const Vec3& p) const { return std::fabs(p.x) < 0.3f && p.z < 2.0f; }
    void Open(bool open) {
        area->SetActive(open);
        ASSERT_TRUE(world->Build());
    }

    Engine engine;
    GameObject* root = nullptr;
    GameObject* area = nullptr;
    NavWorld* world = nullptr;
};

TEST_F(TiledStage, OpeningAnAreaRebuildsOnlyTheTilesItCovers) {
    NavMesh* mesh = world->mesh();
    ASSERT_NE(mesh, nullptr);
    const int tiles = mesh->TileCount();
    ASSERT_GE(tiles, 8 * 3) << "the fixture's floor should span several tiles";
    const dtTileRef farTile = mesh->detourMesh()->getTileRefAt(3, 0, 0);
    ASSERT_NE(farTile, 0u);

    Open(true);
    EXPECT_EQ(world->mesh(), mesh) << "changed in place, not built anew";
    EXPECT_GT(mesh->lastRebuiltTiles(), 0);
    EXPECT_LE(mesh->lastRebuiltTiles(), 2 * 4) << "a counter 0.6 wide and 6 long covers two columns of tiles";
    EXPECT_EQ(mesh->PendingTiles(), 0);
    EXPECT_EQ(mesh->detourMesh()->getTileRefAt(3, 0, 0), farTile) << "a tile far from the counter stays";
    EXPECT_FALSE(mesh->IsWalkable(Vec3(0, 0, -1)));
    NavPath round = mesh->FindPath(Vec3(-3, 0, -2), Vec3(3, 0, -2));
    ASSERT_EQ(round.status, NavPathStatus::Complete);
    EXPECT_GT(round.Length(), 10.0f) << "round the counter's north end";

    Open(false);
    EXPECT_TRUE(mesh->IsWalkable(Vec3(0, 0, -1))) << "closed again, the floor is free";
    EXPECT_NEAR(mesh->FindPath(Vec3(-3, 0, -2), Vec3(3, 0, -2)).Length(), 6.0f, 0.1f);
}

// Opened in play (built closed, then changed) or built with the area already open (as a
// restored save builds it): the same polygons.
TEST_F(TiledStage, AChangedFloorIsTheFloorBuiltWholeFromTheSameShapes) {
    Open(true);
    std::string error;
    auto whole = NavMesh::BuildFromScene(root->transform(), world->settings, &error);
    ASSERT_NE(whole, nullptr) << error;
    EXPECT_EQ(Polygons(*world->mesh()), Polygons(*whole));
    Open(false);
    whole = NavMesh::BuildFromScene(root->transform(), world->settings, &error);
    EXPECT_EQ(Polygons(*world->mesh()), Polygons(*whole));
}

TEST_F(TiledStage, ManyTilesAreSpreadOverFramesInTheSameOrder) {
    world->tilesPerFrame = 1;
    Open(true);
    NavMesh* mesh = world->mesh();
    EXPECT_EQ(mesh->lastRebuiltTiles(), 1);
    const int left = mesh->PendingTiles();
    ASSERT_GT(left, 0);
    for (int i = 0; i < left; ++i) engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(mesh->PendingTiles(), 0);
    std::string error;
    auto whole = NavMesh::BuildFromScene(root->transform(), world->settings, &error);
    ASSERT_NE(whole, nullptr) << error;
    EXPECT_EQ(Polygons(*mesh), Polygons(*whole));
}

// The mesh is made for a few times the tiles its floor has; a floor switched on in play that
// needs more builds the mesh anew, and both floors are walkable.
TEST_F(TiledStage, AFloorBeyondTheMeshsRoomBuildsTheMeshAnew) {
    NavMesh* mesh = world->mesh();
    ASSERT_NE(mesh, nullptr);
    GameObject* yard = engine.scene().CreateObject("Yard", root->transform());
    auto* floor = yard->AddComponent<NavSurface>();
    floor->center = Vec3(60, -0.1f, 60);
    floor->size = Vec3(36, 0.2f, 36);
    ASSERT_TRUE(world->Build());
    EXPECT_NE(world->mesh(), mesh) << "more floor tiles than the mesh had room for";
    EXPECT_GT(world->mesh()->TileCount(), 8 * 3 + 11 * 11);
    EXPECT_TRUE(world->mesh()->IsWalkable(Vec3(60, 0, 60)));
    EXPECT_TRUE(world->mesh()->IsWalkable(Vec3(-5, 0, 2)));
    std::string error;
    auto whole = NavMesh::BuildFromScene(root->transform(), world->settings, &error);
    ASSERT_NE(whole, nullptr) << error;
    EXPECT_EQ(Polygons(*world->mesh()), Polygons(*whole));
}

// A figure walking across where the counter appears, the moment it appears: it goes round
// and arrives, never through the counter.
struct WalkCase {
    const char* name;
    float opensAtX;  // the area opens when the walker passes this x
    int tilesPerFrame;
};

class TiledStageWalk : public TiledStage, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(TiledStageWalk, AFigureWalkingAcrossAnAreaAsItOpensArrives) {
    world->tilesPerFrame = GetParam().tilesPerFrame;
    NavAgent* a = MakeAgent(Vec3(-6, 0, -2));
    a->SetDestination(Vec3(6, 0, -2));
    bool opened = false, throughCounter = false;
    for (int i = 0; i < 60 * 30 && !a->HasArrived(); ++i) {
        engine.Frame(1.0f / 60.0f);
        Vec3 p = a->transform()->position();
        if (opened && InCounter(p)) throughCounter = true;
        if (!opened && p.x >= GetParam().opensAtX) {
            Open(true);
            opened = true;
        }
    }
    ASSERT_TRUE(opened) << "the walker never reached the place the area opens at";
    EXPECT_TRUE(a->HasArrived()) << "stuck at " << a->transform()->position().x << ", "
                                 << a->transform()->position().z;
    EXPECT_LT(glm::length(a->transform()->position() - Vec3(6, 0, -2)), 0.5f);
    EXPECT_FALSE(throughCounter);
}

INSTANTIATE_TEST_SUITE_P(Cases, TiledStageWalk,
                         ::testing::Values(WalkCase{"FarAhead", -5.0f, 32},
                                           WalkCase{"OnTheNextTile", -1.5f, 32},
                                           WalkCase{"OverFrames", -1.5f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Figures standing or walking on tiles the change rebuilds stay where they are on the floor.
TEST_F(TiledStage, FiguresOnARebuiltTileStayOnTheFloor) {
    NavAgent* standing = MakeAgent(Vec3(0.9f, 0, 2.5f));  // beside the counter's north end
    NavAgent* walker = MakeAgent(Vec3(1.2f, 0, -3));
    walker->SetDestination(Vec3(1.2f, 0, 3));  // along the counter, clear of it
    for (int i = 0; i < 20; ++i) engine.Frame(1.0f / 60.0f);
    const Vec3 stood = standing->transform()->position();
    const Vec3 walked = walker->transform()->position();
    Open(true);
    engine.Frame(1.0f / 60.0f);
    EXPECT_LT(glm::length(standing->transform()->position() - stood), 1e-3f) << "not moved";
    EXPECT_LT(glm::length(walker->transform()->position() - walked), 0.1f) << "one step on, no jump";
    for (NavAgent* a : {standing, walker})
        EXPECT_TRUE(world->mesh()->IsWalkable(a->transform()->position(), 0.05f));
    bool left = false;
    for (int i = 0; i < 60 * 10 && !walker->HasArrived(); ++i) {
        engine.Frame(1.0f / 60.0f);
        if (!world->mesh()->IsWalkable(walker->transform()->position(), 0.05f)) left = true;
    }
    EXPECT_TRUE(walker->HasArrived());
    EXPECT_FALSE(left) << "the walker left the floor";
}

TEST(NavMeshTiles, RefusesTileSizesItCannotBuild) {
    NavGeometry g;
    g.AddFloorBox(Mat4(1), Vec3(0, -0.1f, 0), Vec3(10, 0.2f, 10));
    for (int size : {0, 7, 257}) {
        NavMeshSettings s;
        s.tileSize = size;
        std::string error;
        EXPECT_EQ(NavMesh::Build(g, s, &error), nullptr) << size;
        EXPECT_NE(error.find("tiles"), std::string::npos) << error;
    }
    NavMeshSettings s;
    NavGeometry huge;
    huge.AddFloorBox(Mat4(1), Vec3(0), Vec3(1e5f, 0.2f, 1e5f));
    std::string error;
    EXPECT_EQ(NavMesh::Build(huge, s, &error), nullptr);
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

// A stage's first navmesh built a few tiles a frame behind the loading screen: nobody walks
// until its last tile is in, and then everyone walks on the floor a whole build gives.
struct LoadCase {
    const char* name;
    int tilesPerFrame;
};

class TiledStageLoad : public TiledStage, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(TiledStageLoad, NobodyWalksUntilTheLastTileIsInAndThenAllArriveOnTheWholeFloor) {
    const int perFrame = GetParam().tilesPerFrame;
    area->SetActive(true);  // the counter stands from the start, as on a restored save
    world->loadTilesPerFrame = perFrame;
    const Vec3 start(-6, 0, -2), bossAt(-6, 0, 2);
    NavAgent* a = MakeAgent(start);
    a->SetDestination(Vec3(6, 0, -2));
    GameObject* boss = engine.scene().CreateObject("Boss");
    boss->transform()->SetPosition(bossAt);
    auto* mover = boss->AddComponent<PlayerMover>();

    ASSERT_TRUE(world->BuildOverFrames());
    NavMesh* mesh = world->mesh();
    ASSERT_NE(mesh, nullptr);
    const int tiles = mesh->PendingTiles();
    ASSERT_GE(tiles, 8 * 3) << "every tile waits for the frames to come";
    ASSERT_TRUE(world->loading());
    int frames = 0;
    while (world->loading() && frames < 1000) {
        EXPECT_EQ(mover->Move(Vec3(0.1f, 0, 0)), bossAt) << "the boss waits for the floor, frame " << frames;
        engine.Frame(1.0f / 60.0f);
        ++frames;
        if (!world->loading()) break;
        EXPECT_EQ(a->transform()->position(), start) << "walked before the floor stood, frame " << frames;
        EXPECT_TRUE(a->pathPending());
        EXPECT_FALSE(a->HasArrived());
    }
    EXPECT_EQ(frames, (tiles + perFrame - 1) / perFrame) << "a count of tiles a frame, never more";
    EXPECT_EQ(mesh->PendingTiles(), 0);
    EXPECT_EQ(world->mesh(), mesh);
    std::string error;
    auto whole = NavMesh::BuildFromScene(root->transform(), world->settings, &error);
    ASSERT_NE(whole, nullptr) << error;
    EXPECT_EQ(Polygons(*mesh), Polygons(*whole));

    bool throughCounter = false;
    for (int i = 0; i < 60 * 30 && !a->HasArrived(); ++i) {
        engine.Frame(1.0f / 60.0f);
        throughCounter |= InCounter(a->transform()->position());
    }
    EXPECT_TRUE(a->HasArrived()) << "remaining " << a->remainingDistance();
    EXPECT_FALSE(throughCounter);
    EXPECT_NEAR(mover->Move(Vec3(0.1f, 0, 0)).x, bossAt.x + 0.1f, 1e-3f) << "the boss walks once it stands";
}

INSTANTIATE_TEST_SUITE_P(Paces, TiledStageLoad,
                         ::testing::Values(LoadCase{"OneTileAFrame", 1}, LoadCase{"FourTilesAFrame", 4},
                                           LoadCase{"AllInOneFrame", 1000}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sakanova::engine
