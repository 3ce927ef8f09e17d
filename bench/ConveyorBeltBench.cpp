// The conveyor belt in motion: every slot placed again each frame from the one distance it has
// travelled. The goal is under 20 µs per frame for a belt of 60 slots. Slots are the shipped
// slot template and each carries a dish (plate and pieces ride along), the worst case; the
// argument is the slot count (23 is the first restaurant's bar at level 1, 71 at level 4).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/resources/Paths.h"
#include "engine/scene/GameObject.h"
#include "game/core/VariableManager.h"
#include "game/data/DataManager.h"
#include "game/stations/Sushibar_ConveyorBelt.h"
#include "game/stations/Sushibar_FoodObject_Conveyor.h"

namespace {

using namespace sakanova;

void BM_ConveyorBeltFrame(benchmark::State& state) {
    const int slots = static_cast<int>(state.range(0));
    engine::Log::SetEchoToStderr(false);
    engine::EngineConfig config;
    config.contentDir = engine::Paths::FindContentDir("/proc/self/exe");
    auto e = std::make_unique<engine::Engine>(config, std::make_unique<engine::MemoryPrefsStore>(),
                                              std::make_unique<engine::FixedClock>());
    DataManager::instance()->Load([] {});  // the sushi table: how many pieces a dish has
    // A bar of level 4 (SetRail 7) is 71 slots long at the shipped spacing; the spacing is
    // stretched so the same loop holds exactly `slots`.
    auto* probe = e->scene().CreateObject("Probe")->AddComponent<Sushibar_ConveyorBelt>();
    probe->Initialize();
    probe->SetRail(7);
    VariableManager::instance()->DishDistance = probe->allLength / (static_cast<float>(slots) + 0.5f);

    auto* belt = e->scene().CreateObject("Belt")->AddComponent<Sushibar_ConveyorBelt>();
    belt->m_sushibarRailObject = "Prefab/RailSlot";
    belt->Initialize();
    belt->SetRail(7);
    if (belt->dishCount != slots) {
        state.SkipWithError("the belt did not get the slot count asked for");
        return;
    }
    for (Sushibar_FoodObject_Conveyor* slot : belt->m_conveyorObjects)
        slot->SetDish(PickupObjectType::Sushi02, true);
    for (auto _ : state) belt->MoveSlots(1.0f / 60.0f);
    state.counters["slots"] = belt->dishCount;
}
BENCHMARK(BM_ConveyorBeltFrame)->Arg(23)->Arg(60)->Arg(71)->Unit(benchmark::kMicrosecond);

}  // namespace
