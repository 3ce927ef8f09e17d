// The first restaurant as a place to walk in, with everything bought: every spot, seat,
// stand point and route point can be reached from where the boss starts, and the walls hold.
#include <gtest/gtest.h>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavWorld.h"
#include "game/core/GameManager.h"
#include "game/progress/PayToOpen.h"
#include "game/save/SaveTestSupport.h"
#include "game/save/UserDataManager.h"
#include "game/seating/ChairSeat.h"
#include "game/stage/Stage.h"
#include "game/stations/WorkerSeat.h"

namespace sakanova {
namespace {

TEST(StageLayout, EveryPlaceOfTheOpenRestaurantCanBeWalkedToAndTheWallsHold) {
    test::SaveFixture f;
    // Level 16 is one past the 15 steps a stage has, so no step is left to play, and the list
    // marks the purchases as made.
    f.PutJson(UserDataManager::StageKey(0),
              R"({"StageLv": 16, "OpenInteractionList": [1, 2, 3, 11, 12, 13, 21, 31]})");
    ASSERT_TRUE(f.h.session->Start());
    ASSERT_TRUE(f.h.RunUntilInGame());
    Stage* stage = GameManager::instance()->CurrentStage;
    ASSERT_NE(stage, nullptr);
    engine::NavWorld* world = stage->GetComponent<engine::NavWorld>();
    ASSERT_NE(world, nullptr);
    ASSERT_NE(world->mesh(), nullptr);
    const engine::NavMesh& mesh = *world->mesh();
    engine::GameObject* root = stage->gameObject();
    engine::Vec3 start = stage->GetTarget("Player")->position();

    // Each position carries a name so that a failure tells which place cannot be reached.
    std::vector<std::pair<std::string, engine::Vec3>> places;
    for (PayToOpen* spot : root->GetComponentsInChildren<PayToOpen>(true))
        places.emplace_back(spot->gameObject()->name(), spot->transform()->position());
    // The points characters walk to are tested, not the chairs themselves, whose own positions
    // need not be walkable.
    for (ChairSeat* chair : root->GetComponentsInChildren<ChairSeat>(true))
        places.emplace_back(chair->gameObject()->name() + " customer point",
                            chair->NPCTransform()->position());
    // A worker seat adds two places, where the worker stands and where it walks to, because one
    // could be blocked while the other is free.
    for (WorkerSeat* seat : root->GetComponentsInChildren<WorkerSeat>(true)) {
        places.emplace_back(seat->gameObject()->name() + " working spot",
                            seat->WorkerTransform()->position());
        places.emplace_back(seat->gameObject()->name() + " walk-to point", seat->NPCTransform()->position());
    }
    for (const char* route : {"CustomerRoute", "WorkerRoute", "WaitingRoute", "CounterRoute"})
        for (engine::Transform* p : root->FindChild(route)->transform()->children())
            places.emplace_back(p->gameObject()->name(), p->position());
    // Guards the loop below, which would pass without checking anything if the searches above came
    // back empty.
    ASSERT_GT(places.size(), 60u);
    for (const auto& [what, at] : places) {
        engine::NavPath path = mesh.FindPath(start, at);
        EXPECT_EQ(path.status, engine::NavPathStatus::Complete) << what << " at " << at.x << ", " << at.z;
        // Calling back on an empty vector is undefined, so a path without corners is left to the
        // status check alone.
        if (!path.corners.empty()) {
            engine::Vec3 end = path.corners.back();
            // Height is dropped, so only the distance on the floor counts. An end 0.3 off in both
            // x and z is about 0.42 away and passes.
            EXPECT_LT(glm::length(engine::Vec3(end.x - at.x, 0, end.z - at.z)), 0.5f) << what;
        }
    }

    struct Outside {
        const char* what;
        engine::Vec3 to;
    };
    // The first two points lie along x and the last two along z from the ray's start at (-5, 0,
    // 0), so each ray runs straight at the one boundary it names.
    const Outside outside[] = {{"through the west wall", {-17, 0, 0}},
                               {"through the east wall", {17, 0, 0}},
                               {"through the front wall", {-5, 0, -12}},
                               {"over the railing into the sea", {-5, 0, 12}}};
    for (const Outside& o : outside) {
        // Two checks are needed: the first shows there is no floor at the point, the second that
        // something stops a straight walk towards it.
        EXPECT_FALSE(mesh.IsWalkable(o.to, 0.05f)) << o.what;
        EXPECT_TRUE(mesh.Raycast(engine::Vec3(-5, 0, 0), o.to).hit) << o.what;
    }
    // The way in for customers is open: the street outside the door is reachable.
    EXPECT_EQ(mesh.FindPath(start, engine::Vec3(11.5f, 0, -12.3f)).status, engine::NavPathStatus::Complete);
}

}  // namespace
}  // namespace sakanova
