// Spawning a stage from its template: the goal is under 20 ms for the first restaurant. The
// warm case is what a travel costs (the file is parsed once per run); the cold case adds
// reading and parsing the file.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/resources/Paths.h"
#include "engine/resources/TemplateLoader.h"
#include "game/stage/Stage.h"

namespace {

using namespace sakanova;

std::string ContentDir() {
    return engine::Paths::FindContentDir("/proc/self/exe");
}

void SpawnOnce(benchmark::State& state, engine::Scene& scene, engine::TemplateLibrary& library) {
    engine::TemplateLoader loader(scene, library);
    std::string error;
    auto inst = loader.Instantiate("Stage/Stage01", nullptr, &error);
    if (!inst || !inst->Find<Stage>()) {
        state.SkipWithError(error.empty() ? "Stage/Stage01 has no Stage component" : error.c_str());
        return;
    }
    benchmark::DoNotOptimize(inst->root());
    for (engine::GameObject* r : inst->roots) scene.DestroyImmediate(r);
}

void BM_SpawnStage01_Warm(benchmark::State& state) {
    engine::Scene scene;
    engine::TemplateLibrary library(ContentDir());
    std::string error;
    if (!library.Load("Stage/Stage01", &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) SpawnOnce(state, scene, library);
}
BENCHMARK(BM_SpawnStage01_Warm)->Unit(benchmark::kMillisecond);

void BM_SpawnStage01_Cold(benchmark::State& state) {
    engine::Scene scene;
    for (auto _ : state) {
        engine::TemplateLibrary library(ContentDir());
        SpawnOnce(state, scene, library);
    }
}
BENCHMARK(BM_SpawnStage01_Cold)->Unit(benchmark::kMillisecond);

void BM_ValidateStage01(benchmark::State& state) {
    engine::TemplateLibrary library(ContentDir());
    for (auto _ : state) benchmark::DoNotOptimize(engine::TemplateLoader::Validate(library, "Stage/Stage01"));
}
BENCHMARK(BM_ValidateStage01)->Unit(benchmark::kMillisecond);

}  // namespace
