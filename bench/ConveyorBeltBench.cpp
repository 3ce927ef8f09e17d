// The conveyor belt in motion: a belt of 60 slots (bar level 4) placed again every frame from
// one distance per slot should cost under 20 µs per frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/resources/Paths.h"
#include "engine/scene/GameObject.h"
#include "game/stations/Sushibar_ConveyorBelt.h"

namespace {

using namespace sakanova;

void BM_ConveyorBeltFrame(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    engine::EngineConfig config;
    config.contentDir = engine::Paths::FindContentDir("/proc/self/exe");
    auto e = std::make_unique<engine::Engine>(config, std::make_unique<engine::MemoryPrefsStore>(),
                                              std::make_unique<engine::FixedClock>());
    auto* belt = e->scene().CreateObject("Belt")->AddComponent<Sushibar_ConveyorBelt>();
    belt->Initialize();
    belt->SetRail(7);  // level 4: 2 × 4 − 1
    for (auto _ : state) belt->MoveSlots(1.0f / 60.0f);
    state.counters["slots"] = belt->dishCount;
}
BENCHMARK(BM_ConveyorBeltFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
