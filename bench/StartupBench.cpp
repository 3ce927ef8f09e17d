// Start-up work: opening a session (in-memory store) and running the start-up chain to the
// first stage in play with fixed 1/60 s frames. The chain's waits are game time, so headless
// they cost only the frames stepped through them; what is measured is the work itself.
#include <benchmark/benchmark.h>

#include "engine/log/Log.h"
#include "engine/services/Services.h"
#include "engine/time/WallClock.h"
#include "game/session/GameSession.h"

namespace {

void BM_StartupToInGame(benchmark::State& state) {
    sakanova::engine::Log::SetEchoToStderr(false);
    long long frames = 0;
    for (auto _ : state) {
        sakanova::engine::Log::Clear();
        sakanova::SessionOptions o;
        o.inMemoryPrefs = true;
        // Content is found as the game finds it: SAKANOVA_CONTENT, else next to the executable.
        o.clock = std::make_unique<sakanova::engine::FixedClock>();
        std::string error;
        auto session = sakanova::GameSession::Open(std::move(o), &error);
        if (!session) {
            state.SkipWithError(error.c_str());
            break;
        }
        // No remote configuration, as on a device that is offline: the longest start.
        session->engine().services().analytics = std::make_unique<sakanova::engine::MemoryAnalyticsService>();
        if (!session->Start(&error)) {
            state.SkipWithError(("the start failed: " + error).c_str());
            break;
        }
        long long n = 0;
        while (!session->InGame() && n < 60 * 60) {
            session->Frame(1.0f / 60.0f);
            ++n;
        }
        if (!session->InGame()) {
            state.SkipWithError("the game never reached InGame");
            break;
        }
        frames = n;
        state.PauseTiming();
        session.reset();  // tear-down is not start-up work
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_StartupToInGame)->Unit(benchmark::kMillisecond);

}  // namespace
