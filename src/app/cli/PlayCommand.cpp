/*
 * Plays the game from the command line for a set number of frames and reports how it went. Flags
 * are checked first, then the report and chart paths are opened as a test. If asked, a save is
 * built in its own session, which has ended before the play session opens on the same folder. The
 * play session is stepped at a fixed frame time while the loop gathers wall and processor times,
 * chart samples and object counts. After the loop the game's quit handler runs before the write
 * failures are read, so that failures of those last writes count in the report and the exit code.
 */
#include "app/cli/PlayCommand.h"

#include <time.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/cli/CliArgs.h"
#include "app/cli/FullRestaurantSave.h"
#include "app/cli/PlayChart.h"
#include "app/cli/ProgressLine.h"
#include "app/cli/RestaurantWatch.h"
#include "app/cli/ScratchDir.h"
#include "app/cli/StopSignals.h"
#include "engine/log/Log.h"
#include "engine/services/AdFill.h"
#include "engine/time/FrameWork.h"
#include "engine/time/WallClock.h"
#include "game/autoplay/AutoplayRun.h"
#include "game/core/Enums.h"
#include "game/core/GameManager.h"
#include "game/core/PlayStats.h"
#include "game/data/DataManager.h"
#include "game/save/UserDataManager.h"
#include "game/session/GameSession.h"
#include "game/session/LastVisitClock.h"
#include "game/session/StageArrivalSave.h"
#include "game/stage/Stage.h"

namespace sakanova::cli {

namespace {
// Game time handed to each frame, however long the frame really takes. 60 frames make a game
// second, 3600 a minute and 216000 an hour; the loop and the flag conversions use those numbers as
// literals, so a change here must be made there too.
constexpr float kFrameTime = 1.0f / 60.0f;
using WallTime = std::chrono::steady_clock;
// The steady clock does not jump when the system time is set. Callers that want microseconds
// multiply by 1000.
double MsSince(WallTime::time_point t) {
    return std::chrono::duration<double, std::milli>(WallTime::now() - t).count();
}
// This thread's processor time: a frame's own work, without the time the machine gave to others.
double CpuUs() {
    // The value means something only as a difference between two readings on the same thread; work
    // done on other threads is not in it. 2 s and 500000 ns give 2000500 microseconds.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}
// The most memory the process has held, from the kernel's VmHWM line; -1 when unknown.
double PeakRssMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    // The kernel gives the figure in kB: "VmHWM:   204800 kB" loses its six-character label, stod
    // skips the blanks and stops before the unit, and 204800 / 1024 gives 200 MB. If the file
    // cannot be opened, the loop ends at once and -1 is returned.
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return -1;
}
// Builds the fully built first restaurant (the one `bench` times) into the save of `dir`: a
// first session opens the game there and writes the records; the play then starts from them.
bool WriteFullRestaurant(const std::string& exe, const std::string& dir, std::string* error) {
    SessionOptions o;
    o.exePath = exe;
    o.dataDir = dir;
    auto fixed = std::make_unique<engine::FixedClock>();
    // The raw pointer is taken before the move, because the unique_ptr is empty afterwards. The
    // loop below needs it to move the time on.
    engine::FixedClock* clock = fixed.get();
    o.clock = std::move(fixed);
    auto session = GameSession::Open(std::move(o), error);
    if (!session || !session->Start(error)) return false;
    // At most 7200 frames, two game minutes, are given to reach play. The clock moves by the same
    // step as the frame, and a failed start ends the wait early with its own message.
    for (int n = 0; n < 60 * 120 && !session->InGame(); ++n) {
        session->Frame(kFrameTime);
        clock->AdvanceSeconds(kFrameTime);
        if (session->StartFailed(error)) return false;
    }
    GameManager* gm = GameManager::TryInstance();
    Stage* stage = gm ? gm->CurrentStage : nullptr;
    // Running out of frames and coming into play without a stage are reported alike, since the
    // writer needs a Stage to walk through.
    if (!session->InGame() || !stage) {
        *error = "the game never came into play";
        return false;
    }
    // The records are written while the session is still alive. It closes when this function
    // returns, so the caller can then open a second session on the folder.
    return FullRestaurantSave::Write(*stage, error);
}

// The fill the run's video provider used, as the report names it.
std::string VideoFillText(const std::string& flag) {
    // Resolved with the same arguments as the check in RunPlay, so the report names the fill that
    // check accepted. The raw flag text is the fallback if resolving fails.
    engine::AdFill fill;
    return engine::AdFill::Resolve(flag, "never", &fill, nullptr) ? fill.Text() : flag;
}

}  // namespace

// Returns 2 for bad arguments or an output path that cannot be opened, 1 when the run or its
// output fails or progress stays unsaved, 128 plus the signal number when stopped from outside,
// and 0 otherwise.
int RunPlay(int argc, char** argv) {
    // Taken before anything else, so the start-up figure also covers the building of a save for
    // --full-restaurant or --stage.
    auto started = WallTime::now();
    CliArgs args;
    std::string error;
    if (!args.Parse(argc, argv, 2,
                    {"--frames", "--seconds", "--minutes", "--data-dir", "--seed", "--report", "--stage",
                     "--video-fill", "--chart", "--away-hours", "--start-time"},
                    {"--autoplay", "--full-restaurant", "--without-servers"}, &error)) {
        std::fprintf(stderr, "sakanova-cli play: %s\n", error.c_str());
        return 2;
    }
    if (!args.Positionals().empty()) {
        std::fprintf(stderr, "sakanova-cli play: unexpected argument '%s'\n", args.Positionals()[0].c_str());
        return 2;
    }
    // Without a length flag the run lasts 600 frames, ten game seconds.
    long long frames = 600;
    // Each Has gives 0 or 1, so the sum counts the length flags present. With two of them the
    // later block would silently win.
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
        // Rounded to the nearest frame: the float frame time is slightly above 1/60, so 2.5
        // seconds divide to just under 150, and plain truncation would give 149. Zero passes the
        // range check and is raised to one frame below.
        frames = static_cast<long long>(seconds / kFrameTime + 0.5);
        if (frames < 1) frames = 1;
    }
    if (args.Has("--minutes")) {
        double minutes = 0;
        if (!args.GetDouble("--minutes", 0.0, 1.0e5, &minutes, &error)) {
            std::fprintf(stderr, "sakanova-cli play: %s\n", error.c_str());
            return 2;
        }
        // 3600 frames to the game minute, so 0.5 minutes become 1800 frames. As with --seconds,
        // zero still plays one frame.
        frames = static_cast<long long>(minutes * 3600.0 + 0.5);
        if (frames < 1) frames = 1;
    }
    bool autoplay = args.Has("--autoplay");
    long long seed = 1;
    // The range stops at the largest signed 64-bit value and excludes negatives, so the later
    // casts to uint64_t keep the seed unchanged.
    if (args.Has("--seed") && !args.GetInt("--seed", 0, 0x7fffffffffffffffLL, &seed, &error)) {
        std::fprintf(stderr, "sakanova-cli play: %s\n", error.c_str());
        return 2;
    }

    double awayHours = 0;
    if (args.Has("--away-hours") &&
        !args.GetDouble("--away-hours", 0.0, 24.0 * 366 * 10, &awayHours, &error)) {
        std::fprintf(stderr, "sakanova-cli play: %s\n", error.c_str());
        return 2;
    }
    // Kept apart from the number of hours, because --away-hours 0 is valid and still puts the run
    // on a fixed clock.
    bool away = args.Has("--away-hours");
    int64_t startMs = engine::SystemClock().NowLocalMs();
    if (args.Has("--start-time") && !args.GetLocalTime("--start-time", &startMs, &error)) {
        std::fprintf(stderr, "sakanova-cli play: %s\n", error.c_str());
        return 2;
    }
    // Resolved here just to refuse a bad value before any work is done. The result is dropped, and
    // the session is given the flag's text.
    if (engine::AdFill fill; !engine::AdFill::Resolve(args.Get("--video-fill"), "never", &fill, &error)) {
        std::fprintf(stderr, "sakanova-cli play: %s\n", error.c_str());
        return 2;
    }

    bool full = args.Has("--full-restaurant");
    if (full && autoplay) {
        std::fprintf(stderr,
                     "sakanova-cli play: --full-restaurant is for watching the restaurant run by itself; "
                     "it does not go with --autoplay\n");
        return 2;
    }
    long long stageNo = 1;
    if (args.Has("--stage") && !args.GetInt("--stage", 1, StageArrivalSave::kMaxStage, &stageNo, &error)) {
        std::fprintf(stderr, "sakanova-cli play: %s\n", error.c_str());
        return 2;
    }
    // The presence of the flag decides, not its number: --stage 1 also writes a new save, while
    // the default of 1 does not.
    bool arrive = args.Has("--stage");
    if (full && arrive) {
        std::fprintf(stderr,
                     "sakanova-cli play: --full-restaurant builds the first restaurant; it does not go "
                     "with --stage\n");
        return 2;
    }
    std::string dataDir = args.Get("--data-dir");
    // Declared outside the block that fills it, and before the session, so it is destroyed after
    // the session that uses its folder.
    ScratchDir scratch;
    if (full || arrive) {
        // A save of the player's is never replaced by the built one.
        std::error_code ec;
        if (!dataDir.empty() &&
            std::filesystem::exists(std::filesystem::path(dataDir) / "prefs.sqlite3", ec)) {
            std::fprintf(stderr, "sakanova-cli play: %s writes a new save, and %s already holds one\n",
                         full ? "--full-restaurant" : "--stage", dataDir.c_str());
            return 2;
        }
        // The built save needs a folder even when none was named, and a scratch folder keeps it
        // out of the usual one.
        if (dataDir.empty()) {
            if (!scratch.Make(full ? "sakanova-full" : "sakanova-stage", &error)) {
                std::fprintf(stderr, "sakanova-cli play: %s\n", error.c_str());
                return 1;
            }
            dataDir = scratch.path;
        }
    }
    // The report is checked before the run: a run of an hour must not end in "cannot write".
    if (args.Has("--report")) {
        // Append mode creates a missing file but leaves an existing report as it is. Mode "w"
        // would empty the old report even if the run then failed.
        std::FILE* probe = std::fopen(args.Get("--report").c_str(), "a");
        if (!probe) {
            std::fprintf(stderr, "sakanova-cli play: cannot write the report %s: %s\n",
                         args.Get("--report").c_str(), std::strerror(errno));
            return 2;
        }
        std::fclose(probe);
    }
    if (args.Has("--chart")) {
        std::FILE* probe = std::fopen(args.Get("--chart").c_str(), "a");
        if (!probe) {
            std::fprintf(stderr, "sakanova-cli play: cannot write the chart %s: %s\n",
                         args.Get("--chart").c_str(), std::strerror(errno));
            return 2;
        }
        std::fclose(probe);
    }

    engine::Log::SetEchoToStderr(false);
    // The session that prepares a save keeps its log off stdout, which is switched back on before
    // the play session opens.
    engine::Log::SetEchoToStdout(!full && !arrive);
    if (full && !WriteFullRestaurant(argv[0], dataDir, &error)) {
        std::fprintf(stderr, "sakanova-cli play: cannot build the full restaurant: %s\n", error.c_str());
        return 1;
    }
    if (arrive && !StageArrivalSave::Write(argv[0], dataDir, static_cast<int>(stageNo), &error)) {
        std::fprintf(stderr, "sakanova-cli play: cannot place the save at restaurant %lld: %s\n", stageNo,
                     error.c_str());
        return 1;
    }
    engine::Log::SetEchoToStdout(true);
    SessionOptions options;
    options.exePath = argv[0];
    options.dataDir = dataDir;
    options.seed = static_cast<uint64_t>(seed);
    options.videoFill = args.Get("--video-fill");
    // The boss's run is replayed exactly from its seed: the wall clock (offline earnings) moves
    // with the game instead of the machine's time.
    // It starts from the machine's time (or --start-time) on a new save, and from the save's
    // last visit on one played before (set below), so a second run on a folder never sees time
    // go back.
    engine::FixedClock* clock = nullptr;
    // A plain run, or one with just --stage, leaves clock null, and the steps below that move the
    // time are then skipped.
    if (autoplay || full || away || args.Has("--start-time")) {
        auto fixed = std::make_unique<engine::FixedClock>(startMs);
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
    // The save is loaded now and nothing has looked at the time yet.
    if (clock) {
        LastVisitClock::Continue(*clock);
        if (away) {
            // Added after Continue, so the absence counts from the time it left on the clock: 2.5
            // hours move it on by 9000 seconds.
            clock->AdvanceSeconds(awayHours * 3600.0);
            std::printf("play : the clock moved on %.2f hours before the start\n", awayHours);
        }
    }
    // Stays -1 when the run ends before play begins, and also marks that the first frame in play
    // is still to come.
    double startupWorkMs = -1;
    std::unique_ptr<AutoplayRun> run;
    // The clock is not null here, as --autoplay is one of the flags that create it. The loop does
    // not advance it while a run exists.
    if (autoplay) run = std::make_unique<AutoplayRun>(*session, clock, static_cast<uint64_t>(seed));
    RestaurantWatch watch;
    bool withoutServers = args.Has("--without-servers");
    // Wall and processor times are kept apart because a frame can be long on the wall just from
    // waiting for the machine.
    double frameUsSum = 0, frameUsMax = 0, cpuUsSum = 0, cpuUsMax = 0;
    // What the longest frame did, so the next hitch names itself.
    struct Worst {
        long long frame = -1;
        std::string work;
        nlohmann::json items = nlohmann::json::object();
        void Take(long long at) {
            // Reads FrameWork as it stands, so it has to be called after the frame's work and
            // before the next BeginFrame. The items start from an empty object, or kinds of work
            // from an earlier worst frame would stay among them.
            frame = at;
            work = engine::FrameWork::Heaviest();
            items = nlohmann::json::object();
            for (const engine::FrameWorkItem& item : engine::FrameWork::Items()) items[item.what] = item.us;
        }
    } worstWall, worstCpu;
    // The longest frame (processor time) for each kind of work that was a frame's heaviest.
    nlohmann::json worstCpuByWork = nlohmann::json::object();
    // The scene's object count at the end of every game hour: a restaurant that plays on for
    // hours must not build objects without end.
    nlohmann::json objectsByHour = nlohmann::json::array();
    // Starts after the session is up, so wallSeconds and the speed-up leave the start-up out.
    auto loopStart = WallTime::now();
    long long ran = 0;
    PlayChart chart;
    ProgressLine progress;
    const double askedMinutes = static_cast<double>(frames) / 3600.0;
    // From here on a stop signal is noticed between frames, and the closing steps after the loop
    // still run.
    StopSignals::Install();
    // Inside the loop ran is the index of the current frame, so played time is counted from ran +
    // 1. After the loop it is the number of frames finished.
    for (; ran < frames && !StopSignals::Received(); ++ran) {
        engine::FrameWork::BeginFrame();
        double cpuStart = CpuUs();
        auto frameStart = WallTime::now();
        if (run)
            run->Frame();
        else
            session->Frame(kFrameTime);
        // Watching the built restaurant, the wall clock moves with the game as in the boss's run.
        if (!run && clock) clock->AdvanceSeconds(kFrameTime);
        // Measured before the bookkeeping below, so charting, progress output and the statistics
        // do not count as frame time.
        double us = MsSince(frameStart) * 1000.0;
        double cpu = CpuUs() - cpuStart;
        frameUsSum += us;
        cpuUsSum += cpu;
        if (us > frameUsMax) {
            frameUsMax = us;
            worstWall.Take(ran);
        }
        if (cpu > cpuUsMax) {
            cpuUsMax = cpu;
            worstCpu.Take(ran);
        }
        // Frames up to 1 ms are passed over. Above that, the longest is kept per heaviest kind of
        // work: after 1500 microseconds, a frame of 1200 with the same kind changes nothing.
        if (cpu > 1000.0) {
            std::string kind = engine::FrameWork::Heaviest();
            // contains must be asked first: indexing a missing key would insert a null, and
            // reading that as a double throws.
            if (!worstCpuByWork.contains(kind) || worstCpuByWork[kind]["us"].get<double>() < cpu) {
                nlohmann::json items = nlohmann::json::object();
                for (const engine::FrameWorkItem& item : engine::FrameWork::Items())
                    if (item.us >= 10.0) items[item.what] = item.us;
                worstCpuByWork[kind] = {{"us", cpu}, {"frame", ran}, {"work", items}};
            }
        }
        // Passes once, at the end of the first frame in play, because the time stored is no longer
        // negative. The servers are dismissed at that moment, when there is a restaurant to take
        // them from.
        if (startupWorkMs < 0 && session->InGame()) {
            startupWorkMs = MsSince(started);
            if (withoutServers) RestaurantWatch::DismissServers();
        }
        if (session->InGame()) watch.Frame(session->engine().time().time);
        // Counts whole frames, 216000 to the hour, so no rounding can shift the sample. A run
        // shorter than that leaves the list empty, and the report then omits it.
        if ((ran + 1) % (3600LL * 60) == 0) objectsByHour.push_back(session->engine().scene().ObjectCount());
        // Worked out from the frame count and not summed step by step, so rounding errors do not
        // build up over a long run.
        chart.Frame(static_cast<double>(ran + 1) * kFrameTime);
        // Redrawn every 30 frames, half a game second. The speed is game seconds per wall second:
        // 10 game minutes in 5 seconds show as 120.
        if (progress.enabled() && ran % 30 == 0) {
            const double done = static_cast<double>(ran + 1) / 3600.0;
            const double wall = MsSince(loopStart) / 1000.0;
            progress.Show(done, askedMinutes, wall > 0 ? done * 60.0 / wall : 0.0, PlayChart::StepText());
        }
        // A broken balance table stops the start for good: say where it is and fail.
        if (auto* data = DataManager::TryInstance(); data && data->HasLoadError()) {
            // Returns straight from the loop, so neither the quit handler nor the report and chart
            // writing below is reached.
            std::fprintf(stderr, "sakanova-cli play: the tables cannot be used: %s\n",
                         data->LoadError().c_str());
            return 1;
        }
    }
    double wallSeconds = MsSince(loopStart) / 1000.0;
    if (progress.enabled()) {
        const double done = static_cast<double>(ran) / 3600.0;
        // Uses ran without the + 1, as the loop has already counted the last frame. This call is
        // made whatever the 30-frame beat, so the line ends on the final figures.
        progress.Show(done, askedMinutes, wallSeconds > 0 ? done * 60.0 / wallSeconds : 0.0,
                      PlayChart::StepText(), true);
        progress.Finish();
    }
    chart.Finish(static_cast<double>(ran) * kFrameTime);
    // Read once and kept, so the save, the report and the exit code agree on the same signal.
    int stopSignal = StopSignals::Received();
    if (stopSignal) {
        // Stopped from outside between two frames: the stage is written as a pause writes it.
        std::fprintf(stderr, "sakanova-cli play: stopped by signal %d after %lld frames\n", stopSignal, ran);
        if (UserDataManager* user = UserDataManager::TryInstance(); user && session->InGame())
            user->SaveStageData(true);
    }
    auto* gm = GameManager::TryInstance();
    GameStep step = gm ? gm->gameStep : GameStep::Loading;
    // The run ends as the game ends when it is closed: play time, step time and the last
    // visit are written and the reminders scheduled (notify-due delivers them later).
    if (step == GameStep::InGame) {
        // The handler may be empty, and calling an empty std::function throws, hence the test.
        if (auto& quit = session->engine().onApplicationQuit) quit();
    }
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
        // Failures are counted even if the progress was stored later. In that case unsaved is
        // false, the message says so, and the exit code is not affected.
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
            {"worstFrame", worstWall.frame},
            {"worstFrameWork", worstWall.work},
            {"worstFrameWorkUs", worstWall.items},
            {"maxFrameCpuUs", cpuUsMax},
            {"meanFrameCpuUs", ran > 0 ? cpuUsSum / static_cast<double>(ran) : 0.0},
            {"worstCpuFrame", worstCpu.frame},
            {"worstCpuFrameWork", worstCpu.work},
            {"worstCpuFrameWorkUs", worstCpu.items},
            {"maxFrameCpuUsByWork", worstCpuByWork},
            {"meanFrameUs", ran > 0 ? frameUsSum / static_cast<double>(ran) : 0.0},
            {"peakRssMb", PeakRssMb()},
        };
        if (run) {
            // Merged into the same object, so a counter with the name of a field above replaces
            // it. A run without autoplay takes its figures from watch instead.
            report.update(run->Counters());
            const PlayStats& s = PlayStats::Current();
            report["videos"] = {{"fill", VideoFillText(args.Get("--video-fill"))},
                                {"watched", s.videosWatched},
                                {"failed", s.videosFailed},
                                {"spotsOpened", s.videoOpens},
                                {"boostsTaken", s.boostsTaken},
                                {"vipGuestsPaid", s.vipGuestsPaid},
                                {"tunas", s.videoTunas}};
        }
        if (!run) report.update(watch.Report());
        if (!objectsByHour.empty()) report["sceneObjectsByHour"] = objectsByHour;
        if (stopSignal) report["stoppedBySignal"] = stopSignal;
        report["progressStored"] = !unsaved;
        if (!failures.empty()) report["saveWriteFailures"] = failures;
        // Written through to the end: a full disk (or /dev/full) shows only when the data is flushed.
        std::string text = report.dump(2) + "\n";
        std::FILE* out = std::fopen(args.Get("--report").c_str(), "w");
        bool written = out && std::fwrite(text.data(), 1, text.size(), out) == text.size();
        // Saved at once, because fclose may overwrite errno before the message is printed.
        int why = errno;
        // The file is closed even after a short write. The error of the close is taken over just
        // when the write had succeeded, so the first failure is the one reported.
        if (out && std::fclose(out) != 0 && written) {
            written = false;
            why = errno;
        }
        // A report that cannot be written ends the command with 1, before the chart and even after
        // a stop signal.
        if (!written) {
            std::fprintf(stderr, "sakanova-cli play: cannot write the report %s: %s\n",
                         args.Get("--report").c_str(), std::strerror(why));
            return 1;
        }
    }
    if (args.Has("--chart") && !chart.Chart().Write(args.Get("--chart"), &error)) {
        std::fprintf(stderr, "sakanova-cli play: %s\n", error.c_str());
        return 1;
    }
    // The shell's convention for a process ended by a signal: SIGTERM, 15, gives 143. It takes
    // precedence over unsaved progress, which the report and stderr still show.
    if (stopSignal) return 128 + stopSignal;
    return unsaved ? 1 : 0;
}

}  // namespace sakanova::cli
