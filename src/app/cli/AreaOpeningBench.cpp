/*
 * Measures what putting a station's furniture away and bringing it back costs the navmesh.
 * TimeAreaOpenings first times whole builds for comparison, then for each open spot lets ShowLook
 * swap the two looks and TimeNavChange bring the navmesh up to date, keeping the fastest of
 * kTries. Closing comes before opening in each try, so a measured station ends with its open look
 * showing and the navmesh updated to match.
 */
#include "app/cli/AreaOpeningBench.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/cli/FrameTimes.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavWorld.h"
#include "engine/scene/FieldInfo.h"
#include "engine/scene/GameObject.h"
#include "game/characters/BuildStageNavMesh.h"
#include "game/progress/ObjectInteraction.h"
#include "game/progress/PayToOpen.h"
#include "game/stage/Stage.h"

namespace sakanova::cli {

namespace {

constexpr int kTries = 5;

// Counts the time this thread spent on the processor, so waits and other threads' work stay out.
// The starting point means nothing; use the difference between two calls.
double CpuUs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

void ShowLook(ObjectInteraction& station, bool open) {
    if (engine::GameObject* o = station.m_openObject.Get()) o->SetActive(open);
    if (engine::GameObject* c = station.m_closeObject.Get()) c->SetActive(!open);
}

// The whole change on the floor: the call and every tile it left for later frames.
double TimeNavChange(Stage& stage, engine::NavWorld& world, int* tiles) {
    // The total starts with the tiles the call rebuilt itself, and the loop adds the rest.
    // Draining them all also means the next measurement does not pay for tiles left by this one.
    double start = CpuUs();
    BuildStageNavMesh(&stage);
    *tiles = world.mesh() ? world.mesh()->lastRebuiltTiles() : 0;
    while (world.mesh() && world.mesh()->PendingTiles() > 0) *tiles += world.mesh()->RebuildPending(1 << 20);
    return CpuUs() - start;
}

}  // namespace

nlohmann::json TimeAreaOpenings(Stage& stage) {
    auto* world = stage.GetComponent<engine::NavWorld>();
    nlohmann::json areas = nlohmann::json::array();
    // Without a mesh there is nothing to time: the result is an empty list, with none of the mean
    // or worst figures.
    if (!world || !world->mesh()) return {{"areas", areas}};

    FrameTimes opening, closing, whole;
    for (int i = 0; i < kTries; ++i) {
        double start = CpuUs();
        // The mesh goes into a local that is dropped after the clock is read, so freeing it is not
        // timed.
        auto mesh = engine::NavMesh::BuildFromScene(stage.transform(), world->settings);
        whole.Add(CpuUs() - start);
    }
    std::printf("opening an area (navmesh, processor us, best of %d):\n", kTries);
    std::printf("%6s %-28s %8s %10s %10s\n", "spot", "station", "tiles", "open us", "close us");
    for (const auto& ref : stage.payToOpenList) {
        PayToOpen* spot = ref.Get();
        auto* station = spot ? dynamic_cast<ObjectInteraction*>(spot->Interaction()) : nullptr;
        engine::GameObject* look = station ? station->m_openObject.Get() : nullptr;
        // A spot without an ObjectInteraction, or whose open look is not showing, is skipped: the
        // last ShowLook of the tries would otherwise leave a closed station open.
        if (!look || !look->activeSelf()) continue;
        double bestOpen = 0, bestClose = 0;
        int tiles = 0;
        for (int i = 0; i < kTries; ++i) {
            int closedTiles = 0;
            ShowLook(*station, false);
            double c = TimeNavChange(stage, *world, &closedTiles);
            ShowLook(*station, true);
            double o = TimeNavChange(stage, *world, &tiles);
            // The first try seeds both minimums; compared with the initial 0, no measured time
            // could win. `tiles` keeps the last opening's count, and the closing's count is not
            // reported.
            bestOpen = i == 0 ? o : std::min(bestOpen, o);
            bestClose = i == 0 ? c : std::min(bestClose, c);
        }
        opening.Add(bestOpen);
        closing.Add(bestClose);
        std::printf("%6d %-28s %8d %10.1f %10.1f\n", spot->No(), station->gameObject()->name().c_str(), tiles,
                    bestOpen, bestClose);
        areas.push_back({{"spot", spot->No()},
                         {"station", station->gameObject()->name()},
                         {"tiles", tiles},
                         {"openUs", bestOpen},
                         {"closeUs", bestClose}});
    }
    std::printf(
        "opening an area: mean %.1f us, worst %.1f us over %zu areas; closing: mean %.1f, worst %.1f\n",
        opening.Mean(), opening.Max(), opening.Count(), closing.Mean(), closing.Max());
    std::printf("whole navmesh build us: %.1f (best of %d), %d tiles\n", whole.Quantile(0), kTries,
                world->mesh()->TileCount());
    return {{"areas", areas},
            {"openMeanUs", opening.Mean()},
            {"openWorstUs", opening.Max()},
            {"closeMeanUs", closing.Mean()},
            {"closeWorstUs", closing.Max()},
            {"wholeBuildUs", whole.Quantile(0)},
            {"tiles", world->mesh()->TileCount()}};
}

}  // namespace sakanova::cli
