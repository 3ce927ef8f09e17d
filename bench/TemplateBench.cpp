// Spawning a stage from its template: the goal is under 20 ms for the first restaurant. The
// warm case is what a travel costs (the file is parsed once per run); the cold case adds
// reading and parsing the file.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/resources/Paths.h"
#include "engine/resources/TemplateLoader.h"
#include "engine/scene/FieldInfo.h"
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
    scene.EndOfFrame();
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

// A stage-sized template made up on the spot: N objects in groups of ten under one root, each
// with a shape and a camera, every tenth holding a reference, so the cost per object can be
// read off before the real layout is authored.
std::string GeneratedStage(int n) {
    engine::Json children = engine::Json::array();
    int id = 10;
    for (int g = 0; g < n / 10; ++g) {
        engine::Json group = {
            {"id", id++}, {"name", "Group" + std::to_string(g)}, {"children", engine::Json::array()}};
        for (int i = 0; i < 10; ++i) {
            engine::Json o = {
                {"id", id++},
                {"name", "Item" + std::to_string(i)},
                {"position", {i, 0, g}},
                {"rotation", {0, 90, 0}},
                {"components",
                 {{{"type", "ShapeRenderer"},
                   {"id", id++},
                   {"fields", {{"shape", "Box"}, {"color", {1, 0.5, 0.2, 1}}, {"size", {1, 1, 1}}}}},
                  {{"type", "Camera"}, {"fields", {{"fieldOfView", 30}}}}}}};
            group["children"].push_back(o);
        }
        children.push_back(group);
    }
    engine::Json root = {{"id", 1},
                         {"name", "Generated"},
                         {"components", {{{"type", "Stage"}, {"id", 2}}}},
                         {"children", children}};
    return engine::Json{{"objects", {root}}}.dump();
}

void BM_SpawnGenerated(benchmark::State& state) {
    engine::Scene scene;
    engine::TemplateLibrary library(ContentDir());
    std::string error;
    if (!library.AddText("Bench/Generated", GeneratedStage(static_cast<int>(state.range(0))), &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::TemplateLoader loader(scene, library);
    for (auto _ : state) {
        auto inst = loader.Instantiate("Bench/Generated", nullptr, &error);
        if (!inst) {
            state.SkipWithError(error.c_str());
            return;
        }
        for (engine::GameObject* r : inst->roots) scene.DestroyImmediate(r);
        scene.EndOfFrame();
    }
    state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_SpawnGenerated)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
