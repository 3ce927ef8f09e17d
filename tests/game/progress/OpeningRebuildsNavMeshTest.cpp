// Buying a station puts its furniture on the floor: the restaurant's walkable floor is built
// again so figures walk round it, and those already standing keep their places.
#include <gtest/gtest.h>

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSurface.h"
#include "engine/nav/NavWorld.h"
#include "game/characters/BuildStageNavMesh.h"
#include "game/progress/ProgressTestSupport.h"
#include "game/stage/Stage.h"

namespace sakanova {
namespace {

class OpeningRebuildsNavMesh : public ::testing::Test, public test::SpotFixture {
  protected:
    OpeningRebuildsNavMesh() {
        stage = f.Make("Stage")->AddComponent<Stage>();
        auto* floor = f.Make("Floor", stage->transform())->AddComponent<engine::NavSurface>();
        floor->center = engine::Vec3(0, -0.1f, 0);
        floor->size = engine::Vec3(10, 0.2f, 10);
    }
    // A counter across the room from the left wall, leaving a way round at the right end; it
    // stands in the open look of the station `spot` sells.
    PayToOpen* CounterSpot() {
        ObjectInteraction* counter = nullptr;
        PayToOpen* spot = MakeSpot<ObjectInteraction>(21, 50, &counter, stage->transform());
        engine::GameObject* open = f.Make("CounterOpen", counter->transform());
        open->transform()->SetPosition(engine::Vec3(-1, 0.5f, 0));
        auto* block = open->AddComponent<engine::NavObstacle>();
        block->center = engine::Vec3(0);
        block->size = engine::Vec3(8, 1, 0.4f);
        counter->m_openObject = open;
        counter->Initialize(false);
        spot->transform()->SetPosition(engine::Vec3(4, 0, -4));
        spot->OpenCheck();
        return spot;
    }
    engine::NavMesh* Mesh() { return stage->gameObject()->GetComponent<engine::NavWorld>()->mesh(); }

    Stage* stage = nullptr;
};

TEST_F(OpeningRebuildsNavMesh, AnObstacleThatAppearsWithItsStationBlocksAPathThatWasFree) {
    PayToOpen* spot = CounterSpot();
    ASSERT_TRUE(BuildStageNavMesh(stage));
    const engine::Vec3 from(-3, 0, -3), to(-3, 0, 3);
    engine::NavPath before = Mesh()->FindPath(from, to);
    ASSERT_EQ(before.status, engine::NavPathStatus::Complete);
    EXPECT_NEAR(before.Length(), 6.0f, 0.2f) << "straight across while the station is closed";

    // A figure standing in the room while the station opens.
    engine::GameObject* figure = f.Make("Figure");
    figure->AddComponent<engine::NavAgent>();
    figure->transform()->SetPosition(engine::Vec3(-2, 0, -2));
    Frames(2);

    spot->PayMoney(0);
    ASSERT_TRUE(spot->Open);
    engine::NavPath after = Mesh()->FindPath(from, to);
    ASSERT_EQ(after.status, engine::NavPathStatus::Complete);
    EXPECT_GT(after.Length(), 12.0f) << "round the right end of the counter";
    EXPECT_FALSE(Mesh()->IsWalkable(engine::Vec3(-1, 0, 0))) << "under the counter";
    EXPECT_EQ(figure->transform()->position(), engine::Vec3(-2, 0, -2))
        << "standing figures keep their places";

    // A walker sent across goes round the counter, never through it.
    auto* agent = figure->GetComponent<engine::NavAgent>();
    agent->SetDestination(engine::Vec3(-2, 0, 3));
    bool crossedCounter = false;
    for (int i = 0; i < 400 && !agent->HasArrived(); ++i) {
        Frames(1);
        engine::Vec3 p = figure->transform()->position();
        if (p.x < 3 && std::fabs(p.z) < 0.2f) crossedCounter = true;
    }
    EXPECT_TRUE(agent->HasArrived());
    EXPECT_FALSE(crossedCounter);
}

TEST_F(OpeningRebuildsNavMesh, AHireOrUpgradeLeavesTheFloorAsItWas) {
    ASSERT_TRUE(BuildStageNavMesh(stage));
    engine::NavMesh* mesh = Mesh();
    HireInteraction* hire = nullptr;
    PayToOpen* spot = MakeSpot<HireInteraction>(161, 100, &hire, stage->transform());
    hire->m_npcType = CharacterType::Normal;
    hire->m_workerUpgradeType = WorkerUpgradeType::PlayerSpeedUp;
    hire->m_workerUpgradeLv = 2;
    spot->OpenCheck();
    spot->PayMoney(0);
    EXPECT_TRUE(spot->Open);
    EXPECT_EQ(Mesh(), mesh) << "not built again";
}

}  // namespace
}  // namespace sakanova
