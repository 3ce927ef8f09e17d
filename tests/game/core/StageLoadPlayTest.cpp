// The first restaurant loads behind the loading screen over several frames: its objects a
// share a frame, then its start, then its floor a few tiles a frame. Nobody walks before the
// floor stands, and the game is in play only once it does.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/log/Log.h"

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavWorld.h"
#include "game/core/GameManager.h"
#include "game/core/StageSpawn.h"
#include "game/stage/Stage.h"
#include "support/GameHarness.h"

namespace sakanova {
namespace {

bool Logged(const std::string& line) {
    for (const std::string& l : engine::Log::Lines())
        if (l == line) return true;
    return false;
}

TEST(StageLoad, TheRestaurantLoadsOverFramesAndNobodyWalksBeforeItsFloorStands) {
    test::GameHarness h;
    h.Start();
    GameManager* gm = GameManager::instance();
    engine::Scene& scene = h.engine().scene();
    int framesSpawning = 0, framesOnFloor = 0, held = 0;
    std::map<const engine::NavAgent*, engine::Vec3> before;
    size_t objectsLast = scene.ObjectCount();
    size_t mostInAFrame = 0;
    for (int frame = 0; frame < 60 * 30 && !h.session->InGame(); ++frame) {
        h.RunFor(1.0 / 60.0);
        const size_t objects = scene.ObjectCount();
        // After the managers' loading the stage's objects appear a share a frame until it stands.
        if (!gm->CurrentStage && objects > objectsLast && Logged("GameManager LoadComplete")) {
            ++framesSpawning;
            mostInAFrame = std::max(mostInAFrame, objects - objectsLast);
        }
        objectsLast = objects;
        auto* world = gm->CurrentStage ? gm->CurrentStage->GetComponent<engine::NavWorld>() : nullptr;
        if (!world || !world->loading()) {
            before.clear();
            continue;
        }
        ++framesOnFloor;
        for (engine::NavAgent* a : scene.FindObjectsOfType<engine::NavAgent>()) {
            auto it = before.find(a);
            if (it != before.end()) {
                ++held;
                EXPECT_EQ(a->transform()->position(), it->second)
                    << a->gameObject()->name() << " walked before the floor stood, frame " << frame;
            }
            before[a] = a->transform()->position();
        }
    }
    ASSERT_TRUE(h.session->InGame());
    EXPECT_GE(framesSpawning, 4) << "the restaurant's objects are spread over frames";
    // A prefab copy is built whole in its frame; none of the first restaurant's is near a share.
    EXPECT_LE(mostInAFrame, static_cast<size_t>(2 * StageSpawn::kObjectsPerFrame));
    EXPECT_GE(framesOnFloor, 2) << "the first floor is spread over frames";
    EXPECT_GT(held, 0) << "figures were there to hold while the floor was built";
    auto* world = gm->CurrentStage->GetComponent<engine::NavWorld>();
    ASSERT_NE(world, nullptr);
    EXPECT_FALSE(world->loading());
    ASSERT_NE(world->mesh(), nullptr);
    EXPECT_EQ(world->mesh()->PendingTiles(), 0);
    EXPECT_GT(world->mesh()->PolygonCount(), 0);
}

}  // namespace
}  // namespace sakanova
