// Building the first restaurant when it loads: spawning its template and running
// Stage.Initialize on a fresh save (filing the spots, the script with its guide entries,
// every interaction and spot from the save, the stations, the progress and the menus) and its
// navmesh, whose tiles the game builds over the next frames (all of them here). The goal is
// under 20 ms. The game is started once; each iteration builds and removes a stage.
#include <benchmark/benchmark.h>

#include "engine/log/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavWorld.h"
#include "engine/resources/TemplateLoader.h"
#include "engine/services/Services.h"
#include "engine/time/WallClock.h"
#include "game/core/GameManager.h"
#include "game/session/GameSession.h"
#include "game/stage/Stage.h"

namespace {

using namespace sakanova;

void BM_Stage01SpawnAndInitialize(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    SessionOptions o;
    o.inMemoryPrefs = true;
    o.clock = std::make_unique<engine::FixedClock>();
    std::string error;
    auto session = GameSession::Open(std::move(o), &error);
    if (!session) {
        state.SkipWithError(error.c_str());
        return;
    }
    session->engine().services().analytics = std::make_unique<engine::MemoryAnalyticsService>();
    if (!session->Start(&error)) {
        state.SkipWithError(("the start failed: " + error).c_str());
        return;
    }
    for (int n = 0; n < 60 * 60 && !session->InGame(); ++n) session->Frame(1.0f / 60.0f);
    if (!session->InGame()) {
        state.SkipWithError("the game never reached InGame");
        return;
    }
    engine::Scene& scene = session->engine().scene();
    // The stage in play stays; the measured one is built beside it, as a travel would.
    for (auto _ : state) {
        engine::TemplateLoader loader(scene, session->engine().templates());
        auto instance = loader.Instantiate("Stage/Stage01", nullptr, &error);
        Stage* stage = instance ? instance->Find<Stage>() : nullptr;
        if (!stage) {
            state.SkipWithError(error.c_str());
            break;
        }
        stage->Initialize();
        if (auto* world = stage->GetComponent<engine::NavWorld>(); world && world->mesh())
            world->mesh()->RebuildPending(engine::NavMesh::kAllTiles);
        benchmark::DoNotOptimize(stage->stageProgressDataList.data());
        state.PauseTiming();
        stage->Clear();
        for (engine::GameObject* root : instance->roots) scene.DestroyImmediate(root);
        scene.EndOfFrame();
        engine::Log::Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Stage01SpawnAndInitialize)->Unit(benchmark::kMillisecond);

}  // namespace
