#include "app/cli/PlayCommand.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/cli/CliArgs.h"
#include "app/cli/StopSignals.h"
#include "engine/log/Log.h"
#include "engine/time/WallClock.h"
#include "game/autoplay/AutoplayRun.h"
#include "game/core/Enums.h"
#include "game/core/GameManager.h"
#include "game/data/DataManager.h"
#include "game/save/UserDataManager.h"
#include "game/session/GameSession.h"

namespace sakanova::cli {

namespace {
constexpr float kFrameTime = 1.0f / 60.0f;
using WallTime = std::chrono::steady_clock;
double MsSince(WallTime::time_point t) {
    return std::chrono::duration<double, std::milli>(WallTime::now() - t).count();
}
// The most memory the process has held, from the kernel's VmHWM line; -1 when unknown.
double PeakRssMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return -1;
}
}  // namespace

int RunPlay(int argc, char** argv) {
    auto started = WallTime::now();
    CliArgs args;
    std::string error;
    if (!args.Parse(argc, argv, 2, {"--frames", "--seconds", "--minutes", "--data-dir", "--seed", "--report"},
                    {"--autoplay"}, &error)) {
        std::fprintf(stderr, "sakanova-cli play: %s\n", error.c_str());
        return 2;
    }
    if (!args.Positionals().empty()) {
        std::fprintf(stderr, "sakanova-cli play: unexpected argument '%s'\n", args.Positionals()[0].c_str());
        return 2;
    }
    long long frames = 600;
    if (args.Has("--frames") + args.Has("--seconds") + args.Has("--minutes") > 1) {
        std::fprintf(stderr, "sakanova-cli play: give one of --frames, --seconds and --minutes\n");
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
    if (args.Has("--minutes")) {
        double minutes = 0;
        if (!args.GetDouble("--minutes", 0.0, 1.0e5, &minutes, &error)) {
            std::fprintf(stderr, "sakanova-cli play: %s\n", error.c_str());
            return 2;
        }
        frames = static_cast<long long>(minutes * 3600.0 + 0.5);
        if (frames < 1) frames = 1;
    }
    bool autoplay = args.Has("--autoplay");
    long long seed = 1;
    if (args.Has("--seed") && !args.GetInt("--seed", 0, 0x7fffffffffffffffLL, &seed, &error)) {
        std::fprintf(stderr, "sakanova-cli play: %s\n", error.c_str());
        return 2;
    }

    // The report is checked before the run: a run of an hour must not end in "cannot write".
    if (args.Has("--report")) {
        std::FILE* probe = std::fopen(args.Get("--report").c_str(), "a");
        if (!probe) {
            std::fprintf(stderr, "sakanova-cli play: cannot write the report %s: %s\n",
                         args.Get("--report").c_str(), std::strerror(errno));
            return 2;
        }
        std::fclose(probe);
    }

    engine::Log::SetEchoToStderr(false);
    engine::Log::SetEchoToStdout(true);
    SessionOptions options;
    options.exePath = argv[0];
    options.dataDir = args.Get("--data-dir");
    options.seed = static_cast<uint64_t>(seed);
    // The boss's run is replayed exactly from its seed: the wall clock (offline earnings) moves
    // with the game instead of the machine's time.
    engine::FixedClock* clock = nullptr;
    if (autoplay) {
        auto fixed = std::make_unique<engine::FixedClock>();
        clock = fixed.get();
        options.clock = std::move(fixed);
    }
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
    std::unique_ptr<AutoplayRun> run;
    if (autoplay) run = std::make_unique<AutoplayRun>(*session, clock, static_cast<uint64_t>(seed));
    double frameUsSum = 0, frameUsMax = 0;
    auto loopStart = WallTime::now();
    long long ran = 0;
    StopSignals::Install();
    for (; ran < frames && !StopSignals::Received(); ++ran) {
        auto frameStart = WallTime::now();
        if (run)
            run->Frame();
        else
            session->Frame(kFrameTime);
        double us = MsSince(frameStart) * 1000.0;
        frameUsSum += us;
        if (us > frameUsMax) frameUsMax = us;
        if (startupWorkMs < 0 && session->InGame()) startupWorkMs = MsSince(started);
        // A broken balance table stops the start for good: say where it is and fail.
        if (auto* data = DataManager::TryInstance(); data && data->HasLoadError()) {
            std::fprintf(stderr, "sakanova-cli play: the tables cannot be used: %s\n",
                         data->LoadError().c_str());
            return 1;
        }
    }
    double wallSeconds = MsSince(loopStart) / 1000.0;
    int stopSignal = StopSignals::Received();
    if (stopSignal) {
        // Stopped from outside between two frames: the stage is written as a pause writes it.
        std::fprintf(stderr, "sakanova-cli play: stopped by signal %d after %lld frames\n", stopSignal, ran);
        if (UserDataManager* user = UserDataManager::TryInstance(); user && session->InGame())
            user->SaveStageData(true);
    }
    auto* gm = GameManager::TryInstance();
    GameStep step = gm ? gm->gameStep : GameStep::Loading;
    std::printf("gameStep : %s\n", step == GameStep::InGame ? "InGame" : "Loading");

    if (run) {
        const std::vector<double>& steps = run->StepMinutes();
        std::printf("autoplay : step %d of %d after %.2f game minutes%s\n",
                    static_cast<int>(run->Counters()["stageLv"]),
                    static_cast<int>(run->Counters()["scriptSteps"]), run->GameSeconds() / 60.0,
                    run->ScriptFinished() ? " (script finished)" : "");
        if (run->ScriptFinished() && !steps.empty())
            std::printf("autoplay : the script finished at game minute %.2f\n", steps.back());
    }

    // Progress the store refused is said once per kind of failure, and the run does not pass.
    std::map<std::string, int> failures;
    bool unsaved = false;
    if (UserDataManager* user = UserDataManager::TryInstance()) {
        failures = user->WriteFailures();
        unsaved = user->HasUnsavedProgress();
    }
    for (const auto& [kind, count] : failures)
        std::fprintf(stderr, "sakanova-cli play: %d save writes failed: %s%s\n", count, kind.c_str(),
                     unsaved ? "" : " (stored later)");

    if (args.Has("--report")) {
        double gameSeconds = session->engine().time().time;
        nlohmann::json report = {
            {"gameStep", step == GameStep::InGame ? "InGame" : "Loading"},
            {"frames", ran},
            {"gameSeconds", gameSeconds},
            {"wallSeconds", wallSeconds},
            {"speedup", wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0},
            {"startupWorkMs", startupWorkMs},
            {"maxFrameUs", frameUsMax},
            {"meanFrameUs", ran > 0 ? frameUsSum / static_cast<double>(ran) : 0.0},
            {"peakRssMb", PeakRssMb()},
        };
        if (run) report.update(run->Counters());
        if (stopSignal) report["stoppedBySignal"] = stopSignal;
        report["progressStored"] = !unsaved;
        if (!failures.empty()) report["saveWriteFailures"] = failures;
        // Written through to the end: a full disk (or /dev/full) shows only when the data is flushed.
        std::string text = report.dump(2) + "\n";
        std::FILE* out = std::fopen(args.Get("--report").c_str(), "w");
        bool written = out && std::fwrite(text.data(), 1, text.size(), out) == text.size();
        int why = errno;
        if (out && std::fclose(out) != 0 && written) {
            written = false;
            why = errno;
        }
        if (!written) {
            std::fprintf(stderr, "sakanova-cli play: cannot write the report %s: %s\n",
                         args.Get("--report").c_str(), std::strerror(why));
            return 1;
        }
    }
    if (stopSignal) return 128 + stopSignal;
    return unsaved ? 1 : 0;
}

}  // namespace sakanova::cli
