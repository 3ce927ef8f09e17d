#include "app/cli/PlayCommand.h"

#include <chrono>
#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/cli/CliArgs.h"
#include "engine/log/Log.h"
#include "game/core/Enums.h"
#include "game/core/GameManager.h"
#include "game/data/DataManager.h"
#include "game/session/GameSession.h"

namespace sakanova::cli {

namespace {
constexpr float kFrameTime = 1.0f / 60.0f;
using WallTime = std::chrono::steady_clock;
double MsSince(WallTime::time_point t) {
    return std::chrono::duration<double, std::milli>(WallTime::now() - t).count();
}
}  // namespace

int RunPlay(int argc, char** argv) {
    auto started = WallTime::now();
    CliArgs args;
    std::string error;
    if (!args.Parse(argc, argv, 2, {"--frames", "--seconds", "--data-dir", "--seed", "--report"}, {},
                    &error)) {
        std::fprintf(stderr, "sakanova-cli play: %s\n", error.c_str());
        return 2;
    }
    if (!args.Positionals().empty()) {
        std::fprintf(stderr, "sakanova-cli play: unexpected argument '%s'\n", args.Positionals()[0].c_str());
        return 2;
    }
    long long frames = 600;
    if (args.Has("--frames") && args.Has("--seconds")) {
        std::fprintf(stderr, "sakanova-cli play: give --frames or --seconds, not both\n");
        return 2;
    }
    if (args.Has("--frames") && !args.GetInt("--frames", 1, 1000000000LL, &frames, &error)) {
        std::fprintf(stderr, "sakanova-cli play: %s\n", error.c_str());
        return 2;
    }
    if (args.Has("--seconds")) {
        double seconds = 0;
        if (!args.GetDouble("--seconds", 0.0, 1.0e7, &seconds, &error)) {
            std::fprintf(stderr, "sakanova-cli play: %s\n", error.c_str());
            return 2;
        }
        frames = static_cast<long long>(seconds / kFrameTime + 0.5);
        if (frames < 1) frames = 1;
    }
    long long seed = 1;
    if (args.Has("--seed") && !args.GetInt("--seed", 0, 0x7fffffffffffffffLL, &seed, &error)) {
        std::fprintf(stderr, "sakanova-cli play: %s\n", error.c_str());
        return 2;
    }

    engine::Log::SetEchoToStderr(false);
    engine::Log::SetEchoToStdout(true);
    SessionOptions options;
    options.exePath = argv[0];
    options.dataDir = args.Get("--data-dir");
    options.seed = static_cast<uint64_t>(seed);
    auto session = GameSession::Open(std::move(options), &error);
    if (!session) {
        std::fprintf(stderr, "sakanova-cli play: %s\n", error.c_str());
        return 1;
    }
    if (!session->Start(&error)) {
        std::fprintf(stderr, "sakanova-cli play: %s\n", error.c_str());
        return 1;
    }
    double startupWorkMs = -1;
    auto loopStart = WallTime::now();
    long long ran = 0;
    for (; ran < frames; ++ran) {
        session->Frame(kFrameTime);
        if (startupWorkMs < 0 && session->InGame()) startupWorkMs = MsSince(started);
        // A broken balance table stops the start for good: say where it is and fail.
        if (auto* data = DataManager::TryInstance(); data && data->HasLoadError()) {
            std::fprintf(stderr, "sakanova-cli play: the tables cannot be used: %s\n",
                         data->LoadError().c_str());
            return 1;
        }
    }
    double wallSeconds = MsSince(loopStart) / 1000.0;
    auto* gm = GameManager::TryInstance();
    GameStep step = gm ? gm->gameStep : GameStep::Loading;
    std::printf("gameStep : %s\n", step == GameStep::InGame ? "InGame" : "Loading");

    if (args.Has("--report")) {
        nlohmann::json report = {
            {"gameStep", step == GameStep::InGame ? "InGame" : "Loading"},
            {"frames", ran},
            {"gameSeconds", session->engine().time().time},
            {"wallSeconds", wallSeconds},
            {"startupWorkMs", startupWorkMs},
        };
        std::ofstream out(args.Get("--report"));
        out << report.dump(2) << "\n";
        if (!out) {
            std::fprintf(stderr, "sakanova-cli play: cannot write the report %s\n",
                         args.Get("--report").c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace sakanova::cli
