// Items in a running restaurant. Resting items (on piles, in slots) must cost no per-frame
// work: a frame with 1,000 of them should cost what a frame with none costs. 200 items in the
// air at once should cost under 50 µs per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/resources/Paths.h"
#include "engine/scene/GameObject.h"
#include "game/core/VariableManager.h"
#include "game/stacks/PickupObject.h"
#include "game/stacks/PickupObjectManager.h"
#include "game/stacks/Stack.h"

namespace {

using namespace sakanova;

std::unique_ptr<engine::Engine> MakeEngine() {
    engine::Log::SetEchoToStderr(false);
    engine::EngineConfig config;
    config.contentDir = engine::Paths::FindContentDir("/proc/self/exe");
    return std::make_unique<engine::Engine>(config, std::make_unique<engine::MemoryPrefsStore>(),
                                            std::make_unique<engine::FixedClock>());
}

const PickupObjectType kKinds[] = {PickupObjectType::Fish01, PickupObjectType::Sushi01,
                                   PickupObjectType::Dish, PickupObjectType::Money};

// N items resting on piles of 50, from the real item templates.
void BM_FrameWithRestingItems(benchmark::State& state) {
    auto e = MakeEngine();
    PickupObjectManager* pool = PickupObjectManager::instance();
    pool->Load([] {});
    const int n = static_cast<int>(state.range(0));
    for (int p = 0; p * 50 < n; ++p) {
        engine::GameObject* go = e->scene().CreateObject("Pile");
        go->transform()->SetPosition(engine::Vec3(p % 10, 0, p / 10));
        auto* pile = go->AddComponent<Stack>();
        for (int i = p * 50; i < n && i < (p + 1) * 50; ++i)
            pile->AddStack(pool->CreatePickupObject(kKinds[i % 4]), true);
    }
    for (int i = 0; i < 10; ++i) e->Frame(1.0f / 60.0f);
    for (auto _ : state) e->Frame(1.0f / 60.0f);
    state.counters["items"] = n;
    state.counters["objects"] = static_cast<double>(e->scene().ObjectCount());
}
BENCHMARK(BM_FrameWithRestingItems)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

// N items always in the air: each lands on one of two piles and flies straight back to the
// other, the standard hand-over flight.
void BM_FrameWithItemsInFlight(benchmark::State& state) {
    auto e = MakeEngine();
    VariableManager::instance();
    PickupObjectManager* pool = PickupObjectManager::instance();
    pool->Load([] {});
    const int n = static_cast<int>(state.range(0));
    engine::Transform* ends[2];
    for (int k = 0; k < 2; ++k) {
        ends[k] = e->scene().CreateObject(k ? "Carrier" : "Station")->transform();
        ends[k]->SetPosition(engine::Vec3(k ? 4.0f : -4.0f, 0, 0));
    }
    std::vector<engine::Transform*> slots[2];
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < n; ++i) {
            engine::Transform* s = e->scene().CreateObject("OT", ends[k])->transform();
            s->SetLocalPosition(engine::Vec3(0, 0.1f * (i % 40), 0.3f * (i / 40)));
            slots[k].push_back(s);
        }
    std::vector<int> side(n, 0);
    std::function<void(PickupObject*, int)> fly = [&](PickupObject* item, int i) {
        side[i] ^= 1;
        item->SetTargetTransform(slots[side[i]][i]);
        item->SetCallback([&fly, i](PickupObject* p) { fly(p, i); });
        item->SetFly(FlyPreset::HandOver());
    };
    for (int i = 0; i < n; ++i) {
        PickupObject* item = pool->CreatePickupObject(kKinds[i % 4]);
        item->transform()->SetParent(slots[0][i], false);
        // Spread the take-offs so landings fall on different frames.
        for (int k = 0; k < i % 37; ++k) e->Frame(1.0f / 60.0f);
        fly(item, i);
    }
    for (int i = 0; i < 60; ++i) e->Frame(1.0f / 60.0f);
    int64_t moving = 0;
    for (auto _ : state) {
        e->Frame(1.0f / 60.0f);
        state.PauseTiming();
        for (auto& ref : pool->useList) moving += ref->IsMoving();
        state.ResumeTiming();
    }
    state.counters["items"] = n;
    state.counters["inFlight"] =
        benchmark::Counter(static_cast<double>(moving), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameWithItemsInFlight)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
