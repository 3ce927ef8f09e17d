/*
 * Sets up a fully built restaurant in a scratch data folder and times its start-up, frames, save
 * writes, area openings and, on request, added walking figures. RunBench goes in a fixed order: a
 * first session writes the full save and ends, a second loads it, and the later steps all measure
 * that second session. BenchSession moves the game and its clock by the same fixed step, so game
 * time does not depend on the machine's speed. The figures gather in FrameTimes and end in printed
 * tables, an optional chart and an optional JSON report.
 */
#include "app/cli/BenchCommand.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/cli/AreaOpeningBench.h"
#include "app/cli/BenchWalker.h"
#include "app/cli/CliArgs.h"
#include "app/cli/FrameTimes.h"
#include "app/cli/FullRestaurantSave.h"
#include "app/cli/ScratchDir.h"
#include "app/cli/SvgChart.h"
#include "engine/log/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavWorld.h"
#include "engine/resources/TemplateLoader.h"
#include "engine/time/Random.h"
#include "engine/time/WallClock.h"
#include "game/characters/CustomerContoller.h"
#include "game/characters/HumanController.h"
#include "game/characters/NPCGenerateManager.h"
#include "game/characters/PathController.h"
#include "game/core/GameManager.h"
#include "game/save/UserDataManager.h"
#include "game/seating/ChairSeat.h"
#include "game/seating/WaitingLine.h"
#include "game/session/GameSession.h"
#include "game/session/SaveConsistency.h"
#include "game/session/StageArrivalSave.h"
#include "game/stage/Stage.h"
#include "game/stations/WorkerSeat.h"

namespace sakanova::cli {

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kSettleFrames = 180;  // the stage's delayed resume of its step, first spawns
constexpr int kSaveWrites = 20;
using WallTime = std::chrono::steady_clock;

double UsSince(WallTime::time_point t) {
    return std::chrono::duration<double, std::micro>(WallTime::now() - t).count();
}

// A session on `dir` with a clock that moves with the frames, as in the headless game.
struct BenchSession {
    std::unique_ptr<GameSession> session;
    // Not owned: Open hands the clock itself to the session's options, so this pointer is good
    // only as long as the session keeps the clock alive.
    engine::FixedClock* clock = nullptr;

    bool Open(const std::string& exe, const std::string& dir, std::string* error) {
        SessionOptions o;
        o.exePath = exe;
        o.dataDir = dir;
        auto c = std::make_unique<engine::FixedClock>();
        // The pointer is taken before the move, which leaves `c` empty.
        clock = c.get();
        o.clock = std::move(c);
        session = GameSession::Open(std::move(o), error);
        return session != nullptr;
    }
    void Frame() {
        session->Frame(kFrameTime);
        clock->AdvanceSeconds(kFrameTime);
    }
    bool RunUntilInGame(std::string* error) {
        // The limit is 7200 frames of 1/60 s, two minutes of game time; in real time they pass as
        // fast as the machine can run them. A failed start ends the wait early.
        for (int n = 0; n < 60 * 120 && !session->InGame(); ++n) {
            Frame();
            if (session->StartFailed(error)) return false;
        }
        if (!session->InGame()) *error = "the game never came into play";
        return session->InGame();
    }
};

// This thread's processor time: a frame's own work, without the waits for the disk that the
// save's synchronous writes add to its wall time.
double CpuUs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

struct FrameCost {
    FrameTimes wall, cpu;
};

FrameCost TimeFramesOnce(BenchSession& s, long long frames) {
    FrameCost cost;
    for (long long i = 0; i < frames; ++i) {
        // The wall clock starts first and stops last, so its figure also takes in the reads of the
        // processor clock.
        auto t = WallTime::now();
        double c = CpuUs();
        s.Frame();
        cost.cpu.Add(CpuUs() - c);
        cost.wall.Add(UsSince(t));
    }
    return cost;
}

// The quietest of a few passes: on a shared machine one pass can lose a tenth of its time to
// other work, which would swamp the differences the table is for.
constexpr int kPasses = 5;
FrameCost TimeFrames(BenchSession& s, long long frames) {
    FrameCost best = TimeFramesOnce(s, frames);
    for (int i = 1; i < kPasses; ++i) {
        FrameCost next = TimeFramesOnce(s, frames);
        // Passes are compared by mean processor time and the winner is kept whole, so its wall and
        // processor figures come from the same frames. The game is not reset between passes: with
        // the default 600 frames, one call moves it on by 3000.
        if (next.cpu.Mean() < best.cpu.Mean()) best = std::move(next);
    }
    return best;
}

nlohmann::json TimesJson(const FrameTimes& t) {
    return {
        {"meanUs", t.Mean()}, {"p50Us", t.Quantile(0.5)}, {"p99Us", t.Quantile(0.99)}, {"maxUs", t.Max()}};
}

nlohmann::json FrameJson(const FrameCost& c) {
    return {{"wall", TimesJson(c.wall)}, {"cpu", TimesJson(c.cpu)}};
}

void PrintFrame(const char* what, const FrameTimes& t) {
    std::printf("frame us (%s): mean %.1f  p50 %.1f  p99 %.1f  max %.1f\n", what, t.Mean(), t.Quantile(0.5),
                t.Quantile(0.99), t.Max());
}

// Where the added figures walk: every reachable point of a 1 m grid over the floor between
// the restaurant's places (chairs, working spots, line slots), so they spread over the whole
// restaurant instead of crowding a few spots.
std::vector<engine::Vec3> WalkPlaces(Stage& stage) {
    std::vector<engine::Vec3> marks;
    for (ChairSeat* chair : stage.gameObject()->GetComponentsInChildren<ChairSeat>())
        marks.push_back(chair->NPCPosition());
    for (WorkerSeat* seat : stage.gameObject()->GetComponentsInChildren<WorkerSeat>())
        if (engine::Transform* t = seat->NPCTransform()) marks.push_back(t->position());
    for (WaitingLine* slot : stage.gameObject()->GetComponentsInChildren<WaitingLine>())
        marks.push_back(slot->transform()->position());
    auto* world = stage.GetComponent<engine::NavWorld>();
    const engine::NavMesh* mesh = world ? world->mesh() : nullptr;
    engine::Transform* boss = stage.GetTarget("Player");
    // An empty list means there is nowhere to walk, which RunBench reports as a failure.
    if (marks.empty() || !mesh || !boss) return {};
    // Both corners start from a real mark; starting from zero would stretch the box to the origin.
    engine::Vec3 lo = marks.front(), hi = marks.front();
    for (const engine::Vec3& m : marks) {
        lo = glm::min(lo, m);
        hi = glm::max(hi, m);
    }
    std::vector<engine::Vec3> places;
    for (float x = lo.x; x <= hi.x; x += 1.0f)
        for (float z = lo.z; z <= hi.z; z += 1.0f) {
            // Grid points take the Player's height, so the y of the marks has no effect. With x
            // from 0 to 2.5 the columns are 0, 1 and 2.
            engine::Vec3 p(x, boss->position().y, z);
            // Being walkable is not enough: a patch cut off from the Player would pass that test,
            // but a figure sent there could not arrive. The path must be Complete, not just lead
            // part of the way.
            if (mesh->IsWalkable(p, 0.05f) &&
                mesh->FindPath(boss->position(), p).status == engine::NavPathStatus::Complete)
                places.push_back(p);
        }
    return places;
}

// The figure counts of the scaling table: doubling from 50 up to `most`, ending with it.
std::vector<int> TableSizes(int most) {
    // 300 gives 50, 100, 200, 300, and 30 gives just 30. The loop stops below `most`, so 100 gives
    // 50, 100 without a repeat.
    std::vector<int> sizes;
    for (int n = 50; n < most; n *= 2) sizes.push_back(n);
    sizes.push_back(most);
    return sizes;
}

long PeakMemoryKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    // Linux gives this in kilobytes. It is the peak of the whole process, so it covers the first
    // session too.
    return u.ru_maxrss;
}

// Failures while running exit with 1; mistakes in the arguments are handled apart in RunBench and
// exit with 2.
int Fail(const std::string& what) {
    std::fprintf(stderr, "sakanova-cli bench: %s\n", what.c_str());
    return 1;
}

}  // namespace

int RunBench(int argc, char** argv) {
    CliArgs args;
    std::string error;
    if (!args.Parse(argc, argv, 2, {"--frames", "--figures", "--report", "--stage", "--chart"}, {}, &error)) {
        std::fprintf(stderr, "sakanova-cli bench: %s\n", error.c_str());
        return 2;
    }
    if (!args.Positionals().empty()) {
        std::fprintf(stderr, "sakanova-cli bench: unexpected argument '%s'\n", args.Positionals()[0].c_str());
        return 2;
    }
    // GetInt runs only for options that were given, so these defaults hold otherwise. Its lower
    // bound for figures is 1, which leaves 0 to mean that the option is absent and the walking
    // table is skipped.
    long long frames = 600, figures = 0, stageNo = 1;
    if ((args.Has("--frames") && !args.GetInt("--frames", 1, 10000000, &frames, &error)) ||
        (args.Has("--figures") && !args.GetInt("--figures", 1, 20000, &figures, &error)) ||
        (args.Has("--stage") && !args.GetInt("--stage", 1, StageArrivalSave::kMaxStage, &stageNo, &error))) {
        std::fprintf(stderr, "sakanova-cli bench: %s\n", error.c_str());
        return 2;
    }
    // Get falls back to "x" when the option is absent, so only a name given as empty is refused,
    // and that happens before the long run instead of after it.
    if (args.Get("--report", "x").empty()) {
        std::fprintf(stderr, "sakanova-cli bench: --report needs a file name\n");
        return 2;
    }
    if (args.Get("--chart", "x").empty()) {
        std::fprintf(stderr, "sakanova-cli bench: --chart needs a file name\n");
        return 2;
    }

    // Log lines echoed to the terminal would mix with the tables.
    engine::Log::SetEchoToStderr(false);
    engine::Log::SetEchoToStdout(false);
    // Locals are destroyed in reverse order, so the folder's object outlives both sessions that
    // store their data in it.
    ScratchDir dir;
    if (!dir.Make("sakanova-bench", &error)) return Fail(error);

    // 1. A fresh game (arrived at the restaurant asked for), opened up to a fully built
    // restaurant through its save.
    if (stageNo > 1 && !StageArrivalSave::Write(argv[0], dir.path, static_cast<int>(stageNo), &error))
        return Fail(error);
    {
        // The block ends this session before the next one opens on the same folder, so the
        // restaurant measured later is built from the save and not carried over in memory.
        BenchSession first;
        if (!first.Open(argv[0], dir.path, &error)) return Fail(error);
        if (!first.session->Start(&error) || !first.RunUntilInGame(&error)) return Fail(error);
        Stage* stage = GameManager::instance()->CurrentStage;
        if (!stage) return Fail("no restaurant came into play");
        if (!FullRestaurantSave::Write(*stage, &error)) return Fail(error);
    }

    // 2. A new session builds that restaurant from the save: the start-up work.
    auto startupBegin = WallTime::now();
    BenchSession game;
    if (!game.Open(argv[0], dir.path, &error)) return Fail(error);
    if (!game.session->Start(&error) || !game.RunUntilInGame(&error)) return Fail(error);
    // This spans opening, starting and the frames up to the first one in play; the settle frames
    // below stay out of it.
    double startupMs = UsSince(startupBegin) / 1000.0;
    Stage* stage = GameManager::instance()->CurrentStage;
    if (!stage) return Fail("no restaurant came into play");
    // Checked before the settle frames, because further play can move the restaurant away from
    // what was stored.
    std::vector<std::string> mismatches = SaveConsistency::CheckStored(game.session->engine().prefs());
    // 180 frames at 1/60 s are three seconds of game time, run without being measured.
    for (int i = 0; i < kSettleFrames; ++i) game.Frame();

    // 3. The full restaurant at its cap.
    NPCGenerateManager* generator = NPCGenerateManager::instance();
    FrameCost full = TimeFrames(game, frames);
    // The customers are counted once, after the timed passes, so this is the number at their end
    // and not an average.
    int customers = generator->CustomerCount();
    size_t objects = game.session->engine().scene().ObjectCount();

    // 4. Save writes of the full records into the store on disk.
    UserDataManager* user = UserDataManager::instance();
    FrameTimes stageWrites, playerWrites;
    for (int i = 0; i < kSaveWrites; ++i) {
        // Each save is timed by itself and in wall time, because waiting for the disk is part of
        // what a save costs the player.
        auto t = WallTime::now();
        user->SaveStageData(true);
        stageWrites.Add(UsSince(t));
        t = WallTime::now();
        user->Save();
        playerWrites.Add(UsSince(t));
    }

    std::printf("full restaurant: %d chairs, %d customers, %zu scene objects, %lld frames\n",
                stage->GetChairCount(), customers, objects, frames);
    PrintFrame("processor", full.cpu);
    PrintFrame("wall, with the save's disk waits", full.wall);
    std::printf("start-up work ms: %.1f\n", startupMs);
    std::printf("save write us: stage record %.1f, player record %.1f (mean of %d)\n", stageWrites.Mean(),
                playerWrites.Mean(), kSaveWrites);
    std::printf(
        "restored restaurant against its save: %s\n",
        mismatches.empty() ? "matches" : (std::to_string(mismatches.size()) + " differences").c_str());
    // Differences are listed here and in the report, but they do not change the exit code.
    for (const std::string& m : mismatches) std::printf("  %s\n", m.c_str());

    // 5. Each area opened again on the walkable floor.
    nlohmann::json areaOpenings = TimeAreaOpenings(*stage);

    // 6. Walking figures added on top, in growing numbers.
    nlohmann::json table = nlohmann::json::array();
    // A negative value means that no figures were removed, and keeps the entry out of the report.
    double teardownMs = -1;
    if (figures > 0) {
        std::vector<engine::Vec3> places = WalkPlaces(*stage);
        if (places.empty()) return Fail("the restaurant has no places to walk to");
        engine::TemplateLoader loader(game.session->engine().scene(), game.session->engine().templates());
        // A fixed seed gives each run the same sequence of random numbers, which keeps runs
        // comparable. The walkers hold pointers to this and to `places`, so both must stay alive
        // while the figures walk.
        engine::Random random(7);
        std::vector<engine::GameObject*> added;
        std::printf("walk places: %zu\n", places.size());
        std::printf("%8s %12s %12s %12s %16s   (processor time)\n", "figures", "mean us", "p99 us",
                    "added us", "us per figure");
        double lowest = 0, highest = 0;
        for (int size : TableSizes(static_cast<int>(figures))) {
            // Figures stay from one row to the next and only the missing ones are made: going from
            // 50 to 100 adds 50.
            while (static_cast<int>(added.size()) < size) {
                auto inst = loader.Instantiate("Prefab/Worker", stage->transform(), &error);
                if (!inst) return Fail(error);
                engine::GameObject* go = inst->root();
                auto* figure = go->AddComponent<HumanController>();
                auto* walker = go->AddComponent<BenchWalker>();
                walker->figure = figure;
                walker->agent = go->GetComponent<engine::NavAgent>();
                walker->random = &random;
                walker->places = &places;
                // Tested before Go and before the next frame, so no walker sets off without an
                // agent.
                if (!walker->agent) return Fail("Prefab/Worker has no walking agent");
                go->transform()->SetPosition(walker->RandomPlace());
                walker->Go();
                added.push_back(go);
            }
            for (int i = 0; i < 120; ++i) game.Frame();  // paths planned, everyone walking
            FrameCost cost = TimeFrames(game, frames);
            const FrameTimes& t = cost.cpu;
            // The restaurant's own cost drifts as its customers come and go (by a tenth of what
            // 50 figures add): it is timed again right after, with the added figures put away.
            for (engine::GameObject* go : added) go->SetActive(false);
            // One second of game time passes unmeasured, so the change itself does not count
            // towards the restaurant's own cost.
            for (int i = 0; i < 60; ++i) game.Frame();
            FrameCost alone = TimeFrames(game, frames);
            for (engine::GameObject* go : added) go->SetActive(true);
            // For example, 900 us with 100 figures against 700 us without them gives 200 us added,
            // or 2 us per figure. As a difference of two measurements it can come out negative
            // when the added cost is small.
            double extra = t.Mean() - alone.cpu.Mean();
            double perFigure = extra / size;
            // An empty table means this is the first row, which seeds both bounds; the row must
            // therefore be pushed after these two lines.
            lowest = table.empty() ? perFigure : std::min(lowest, perFigure);
            highest = table.empty() ? perFigure : std::max(highest, perFigure);
            std::printf("%8d %12.1f %12.1f %12.1f %16.2f\n", size, t.Mean(), t.Quantile(0.99), extra,
                        perFigure);
            nlohmann::json row = FrameJson(cost);
            row["figures"] = size;
            row["addedUs"] = extra;
            row["restaurantAloneUs"] = alone.cpu.Mean();
            row["usPerFigure"] = perFigure;
            table.push_back(row);
        }
        // A single row has nothing to be compared with, and a lowest cost of zero or less would
        // make the ratio meaningless. 2.0 and 2.3 us per figure print as 15%.
        if (table.size() > 1 && lowest > 0)
            std::printf("cost per figure: highest %.0f%% above lowest\n", (highest / lowest - 1) * 100);
        auto t = WallTime::now();
        for (engine::GameObject* go : added) game.session->engine().scene().Destroy(go);
        // No frame follows that would do this, so the end-of-frame work is called by hand and
        // falls inside the timed stretch.
        game.session->engine().scene().EndOfFrame();
        teardownMs = UsSince(t) / 1000.0;
        std::printf("removing the %zu figures ms: %.1f\n", added.size(), teardownMs);
    }
    // The figures are gone by now but still count, since a peak does not go down again.
    long peakKb = PeakMemoryKb();
    std::printf("peak memory MB: %.1f\n", static_cast<double>(peakKb) / 1024.0);

    if (args.Has("--chart")) {
        // The figures table: what a frame costs as the figures are added, and what each adds.
        SvgChart chart;
        chart.title = "Frame cost by walking figures (processor time)";
        chart.xLabel = "figures added";
        chart.yLabel = "microseconds";
        // The loop below fills these by index, so a change in their order has to be made there
        // too.
        chart.series = {{"mean frame us", "#1f6fb4", {}},
                        {"p99 frame us", "#8e44ad", {}},
                        {"restaurant alone us", "#888888", {}},
                        {"us per figure x 100", "#d2691e", {}}};
        // Without --figures the table is empty, and the chart is written with no points in its
        // series.
        for (const nlohmann::json& row : table) {
            const double n = row["figures"].get<double>();
            chart.series[0].points.emplace_back(n, row["cpu"]["meanUs"].get<double>());
            chart.series[1].points.emplace_back(n, row["cpu"]["p99Us"].get<double>());
            chart.series[2].points.emplace_back(n, row["restaurantAloneUs"].get<double>());
            // The cost per figure shares its axis with whole frames and would lie flat along the
            // bottom; times 100, 2.5 us is drawn at 250.
            chart.series[3].points.emplace_back(n, row["usPerFigure"].get<double>() * 100.0);
        }
        chart.marks.push_back(
            {0, "full", "full restaurant: " + std::to_string(stage->GetChairCount()) + " chairs"});
        // A chart that cannot be written ends the run here, before any report is made.
        if (!chart.Write(args.Get("--chart"), &error)) return Fail(error);
    }
    if (args.Has("--report")) {
        nlohmann::json report = {
            {"frames", frames},
            {"chairs", stage->GetChairCount()},
            {"customers", customers},
            {"sceneObjects", objects},
            {"frame", FrameJson(full)},
            {"startupWorkMs", startupMs},
            {"saveWriteUs", {{"stage", stageWrites.Mean()}, {"player", playerWrites.Mean()}}},
            {"peakMemoryKb", peakKb},
            {"saveMismatches", mismatches},
            {"figures", table},
            {"areaOpening", areaOpenings},
        };
        if (teardownMs >= 0) report["figureTeardownMs"] = teardownMs;
        std::ofstream out(args.Get("--report"));
        out << report.dump(2) << "\n";
        // A file that could not be opened leaves the stream failed through the writing as well, so
        // this one check covers it.
        if (!out) return Fail("cannot write the report " + args.Get("--report"));
    }
    return 0;
}

}  // namespace sakanova::cli
