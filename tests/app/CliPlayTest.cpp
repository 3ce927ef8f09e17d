// Runs the built sakanova-cli as a player or a script would, and checks what it says back.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

// POSIX leaves this variable for the program to declare; Run walks it to build the child's
// environment.
extern char** environ;

namespace sakanova {
namespace {

namespace fs = std::filesystem;

// `status` is the raw value from waitpid, not an exit code: check WIFEXITED first, then take
// WEXITSTATUS. It stays 0 when the program could not be started, but Run has recorded a test
// failure by then.
struct RunResult {
    int status = 0;
    std::string out, err;
};

// A file that cannot be opened gives an empty string, so a report that was never written shows up
// later as JSON that does not parse.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Each test gets a fixture of its own and with it a new folder. Runs within one test share that
// folder, which is how a second run can find the first one's save.
class CliPlayTest : public ::testing::Test {
  protected:
    CliPlayTest() {
        std::string pattern = ::testing::TempDir() + "sakanova-cli-XXXXXX";
        // mkdtemp writes the final name over the X's, so it needs a writable buffer that ends in a
        // zero byte, not the string's constant data.
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        if (!mkdtemp(buf.data())) ADD_FAILURE() << "mkdtemp failed";
        tmp = buf.data();
    }
    ~CliPlayTest() override {
        // The overload with an error code does not throw on a failed removal, which in a
        // destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(tmp, ec);
    }

    // Runs sakanova-cli with `args`, its output caught in files, no standard input.
    RunResult Run(const std::vector<std::string>& args) {
        // Every run in a test writes to the same two files. O_TRUNC below empties them first, and
        // the text is copied into the result before the next run can replace it.
        std::string outPath = tmp + "/stdout.txt", errPath = tmp + "/stderr.txt";
        posix_spawn_file_actions_t fa;
        // The child carries out these actions before the program starts. Files rather than pipes
        // mean that a long output cannot fill a pipe and block the child while the parent sits in
        // waitpid.
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&fa, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&fa, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The first argument is by convention the program itself; the case's own arguments follow
        // it.
        std::vector<std::string> argv = {SAKANOVA_CLI_PATH};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> cargv;
        // These pointers lead into the strings of `argv`, so that vector must stay unchanged until
        // the spawn. The list has to end with a null pointer.
        for (auto& a : argv) cargv.push_back(a.data());
        cargv.push_back(nullptr);
        // Keep the player's real data folder out of it whatever a case forgets to pass.
        std::vector<std::string> env = {"SAKANOVA_DATA_DIR=" + tmp + "/default-data", "HOME=" + tmp};
        // The rest of the parent's environment is passed on, minus the three variables that could
        // lead to a real data folder. XDG_DATA_HOME gets no replacement. Looking for the prefix at
        // position 0 only is a starts-with test: "HOME=/x" is dropped, "MYHOME=/x" is kept.
        for (char** e = environ; *e; ++e) {
            std::string v = *e;
            if (v.rfind("SAKANOVA_DATA_DIR=", 0) != 0 && v.rfind("HOME=", 0) != 0 &&
                v.rfind("XDG_DATA_HOME=", 0) != 0)
                env.push_back(v);
        }
        std::vector<char*> cenv;
        for (auto& v : env) cenv.push_back(v.data());
        cenv.push_back(nullptr);
        pid_t pid = 0;
        RunResult r;
        // posix_spawn hands back the error number itself instead of setting errno, and it takes
        // the path as given without searching PATH.
        int rc = posix_spawn(&pid, SAKANOVA_CLI_PATH, &fa, nullptr, cargv.data(), cenv.data());
        posix_spawn_file_actions_destroy(&fa);
        if (rc != 0) {
            ADD_FAILURE() << "cannot start " << SAKANOVA_CLI_PATH;
            return r;
        }
        // The files are read only after the child has ended, so its output is complete by then.
        waitpid(pid, &r.status, 0);
        r.out = Slurp(outPath);
        r.err = Slurp(errPath);
        return r;
    }

    // The test's own folder, without a slash at the end; users append "/name".
    std::string tmp;
};

// Cases that pass no --data-dir still stay inside the test's folder, through the environment Run
// sets up.
TEST_F(CliPlayTest, BadInputExitsNonZeroWithExactlyOneLineOnStandardError) {
    struct Case {
        // Printed when a check fails, and also compared below to pick out the bare command, so
        // renaming "no command" would put that case through the one-line checks.
        const char* what;
        std::vector<std::string> args;
    } cases[] = {
        {"negative frames", {"play", "--frames", "-3"}},
        {"frames not a number", {"play", "--frames", "abc"}},
        {"zero frames", {"play", "--frames", "0"}},
        {"frames beyond any whole number", {"play", "--frames", "99999999999999999999999"}},
        {"seconds without a value", {"play", "--seconds"}},
        {"negative seconds", {"play", "--seconds", "-1"}},
        {"seconds not a number", {"play", "--seconds", "nan"}},
        {"frames and seconds together", {"play", "--frames", "10", "--seconds", "1"}},
        {"negative minutes", {"play", "--autoplay", "--minutes", "-1"}},
        {"minutes not a number", {"play", "--autoplay", "--minutes", "ten"}},
        {"minutes and frames together", {"play", "--autoplay", "--minutes", "1", "--frames", "10"}},
        {"autoplay given a value", {"play", "--autoplay", "yes"}},
        {"unknown flag", {"play", "--bogus"}},
        {"stray word", {"play", "extra"}},
        {"unknown command", {"bogus"}},
        {"no command", {}},
        {"negative seed", {"play", "--seed", "-1"}},
        {"stage zero", {"play", "--stage", "0"}},
        {"stage beyond the restaurants", {"play", "--stage", "4"}},
        {"stage not a number", {"play", "--stage", "two"}},
        {"stage with the full restaurant", {"play", "--stage", "2", "--full-restaurant"}},
        {"unwritable data folder", {"play", "--frames", "1", "--data-dir", "/proc/forbidden"}},
        {"video fill not a fill", {"play", "--frames", "1", "--video-fill", "often"}},
        {"video fill above all", {"play", "--frames", "1", "--video-fill", "120%"}},
        {"video fill without a value", {"play", "--frames", "1", "--video-fill"}},
    };
    for (const auto& c : cases) {
        RunResult r = Run(c.args);
        if (std::string(c.what) == "no command") {
            // The bare command prints its usage; it must still fail and not crash.
            ASSERT_TRUE(WIFEXITED(r.status)) << c.what;
            EXPECT_NE(WEXITSTATUS(r.status), 0) << c.what;
            continue;
        }
        // A crash stops the whole test here, as the exit code would mean nothing. The EXPECT
        // checks below let the remaining cases run.
        ASSERT_TRUE(WIFEXITED(r.status)) << c.what << ": ended by signal " << WTERMSIG(r.status);
        EXPECT_NE(WEXITSTATUS(r.status), 0) << c.what;
        // One newline in total, and the next check wants it at the very end: together they mean
        // one finished line. "a\nb" would pass the count but fail the second check.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.what << ": stderr was:\n" << r.err;
        EXPECT_TRUE(!r.err.empty() && r.err.back() == '\n') << c.what;
        // A rough floor against messages such as "error": at least 21 bytes, the newline included.
        EXPECT_GT(r.err.size(), 20u) << c.what << ": the message should say what is wrong: " << r.err;
    }
}

// The data folder can be written and only the report cannot, so the failure has to come from the
// report. /proc takes no new folders, even from root.
TEST_F(CliPlayTest, AnUnwritableReportIsAnErrorNotASilentSuccess) {
    RunResult r =
        Run({"play", "--frames", "2", "--data-dir", tmp + "/data", "--report", "/proc/forbidden/r.json"});
    ASSERT_TRUE(WIFEXITED(r.status));
    EXPECT_NE(WEXITSTATUS(r.status), 0);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    // The message must name the path, so that the player knows which file failed.
    EXPECT_THAT(r.err, ::testing::HasSubstr("/proc/forbidden/r.json"));
}

TEST_F(CliPlayTest, TenSecondsOfPlayReachTheGameAndWriteTheReport) {
    const std::string report = tmp + "/r.json";
    RunResult r = Run({"play", "--seconds", "10", "--data-dir", tmp + "/data", "--report", report});
    ASSERT_TRUE(WIFEXITED(r.status)) << "ended by signal " << WTERMSIG(r.status);
    ASSERT_EQ(WEXITSTATUS(r.status), 0) << r.err;
    // A good run keeps standard error empty, so a script can take any text there as trouble.
    EXPECT_EQ(r.err, "");

    // The start-up lines in the order they must appear. The last two differ only in the case of
    // their first letter and are two separate lines of output.
    const char* chain[] = {"OnGameStart",
                           "First Install",
                           "Analytics Init",
                           "Analytics Initialized",
                           "AB Type : Default",
                           "AdsManager Init",
                           "AdsManager Initialized",
                           "GameManager Initialize",
                           "GameManager LoadComplete",
                           "GameStep : InGame",
                           "gameStep : InGame"};
    std::vector<std::string> lines;
    std::istringstream in(r.out);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    // Index of the first line not yet used. A match at index 4 moves it to 5, so the next text
    // must come later and one line cannot serve two entries. Other lines may stand in between, but
    // a match has to be the whole line.
    size_t at = 0;
    for (const char* want : chain) {
        auto it = std::find(lines.begin() + static_cast<long>(at), lines.end(), want);
        ASSERT_NE(it, lines.end()) << "missing or out of order: " << want << "\nstdout:\n" << r.out;
        at = static_cast<size_t>(it - lines.begin()) + 1;
    }

    // With exceptions turned off, bad JSON gives a discarded value, and the check below can print
    // the text that failed to parse.
    auto json = nlohmann::json::parse(Slurp(report), nullptr, false);
    ASSERT_FALSE(json.is_discarded()) << Slurp(report);
    EXPECT_EQ(json.value("gameStep", ""), "InGame");
    // Ten seconds at 60 frames a second. The fallback of -1 makes a missing key fail as well.
    EXPECT_EQ(json.value("frames", -1), 600);
    for (const char* key : {"gameSeconds", "wallSeconds", "startupWorkMs"}) {
        ASSERT_TRUE(json.contains(key) && json[key].is_number()) << key;
        EXPECT_GE(json[key].get<double>(), 0.0) << key;
    }
    // The tolerance is smaller than one frame (1/60 s, about 0.017), so a single frame too many or
    // too few fails.
    EXPECT_NEAR(json["gameSeconds"].get<double>(), 10.0, 0.01);
    EXPECT_TRUE(fs::exists(tmp + "/data/prefs.sqlite3")) << "the store lives in the given data folder";
}

// The self-playing boss from a new save: within half a game minute he buys the first fishing
// place, the report says so, and the same seed plays the very same run again.
TEST_F(CliPlayTest, AutoplayBuysTheFirstSpotAndTheSameSeedPlaysTheSameRun) {
    // Both reports are kept until the end, where they are compared as a whole.
    nlohmann::json runs[2];
    for (int i = 0; i < 2; ++i) {
        const std::string report = tmp + "/auto" + std::to_string(i) + ".json";
        // Each round has its own data folder, auto0 and auto1, so the second also begins from a
        // new save instead of carrying on from the first.
        RunResult r = Run({"play", "--autoplay", "--minutes", "0.5", "--seed", "3", "--data-dir",
                           tmp + "/auto" + std::to_string(i), "--report", report});
        ASSERT_TRUE(WIFEXITED(r.status)) << "ended by signal " << WTERMSIG(r.status);
        ASSERT_EQ(WEXITSTATUS(r.status), 0) << r.err;
        EXPECT_THAT(r.out, ::testing::HasSubstr("autoplay : step "));
        runs[i] = nlohmann::json::parse(Slurp(report), nullptr, false);
        ASSERT_FALSE(runs[i].is_discarded()) << Slurp(report);
    }
    const nlohmann::json& a = runs[0];
    EXPECT_EQ(a.value("seed", -1), 3);
    // Half a minute is 30 seconds, times 60 frames.
    EXPECT_EQ(a.value("frames", -1), 1800);
    EXPECT_EQ(a.value("stage", -1), 1);
    EXPECT_GE(a.value("stageLv", 0), 2) << "the first fishing place is still shut";
    EXPECT_GE(a.value("spotsOpened", 0), 1);
    // All money spent went into spots. The two fallbacks differ on purpose: if both keys were
    // missing, equal ones would let the check pass.
    EXPECT_EQ(a.value("moneySpent", -1), a.value("paidIntoSpots", -2));
    ASSERT_TRUE(a.contains("stepMinutes") && a["stepMinutes"].is_array());
    // One entry for each finished step: at stageLv 3, steps 1 and 2 are done and the list holds
    // two.
    EXPECT_EQ(a["stepMinutes"].size(), static_cast<size_t>(a.value("stageLv", 1) - 1));
    // The same minutes filed under the restaurant they were played in.
    ASSERT_TRUE(a.contains("stepMinutesByStage") && a["stepMinutesByStage"].is_object());
    EXPECT_EQ(a["stepMinutesByStage"].size(), 1u);
    // JSON keys are text, hence "1" for stage 1. The fallback is null, which cannot equal the
    // array checked above.
    EXPECT_EQ(a["stepMinutesByStage"].value("1", nlohmann::json()), a["stepMinutes"]);
    for (const char* key : {"speedup", "meanFrameUs", "maxFrameUs", "peakRssMb"}) {
        // `a` is const, and reading a missing key of a const JSON object is undefined, so contains
        // must come first.
        ASSERT_TRUE(a.contains(key) && a[key].is_number()) << key;
        EXPECT_GT(a[key].get<double>(), 0.0) << key;
    }
    // The longest frame says what it did: at least the engine's phase it spent most in.
    ASSERT_TRUE(a.contains("worstFrameWork") && a["worstFrameWork"].is_string());
    EXPECT_FALSE(a["worstFrameWork"].get<std::string>().empty());
    ASSERT_TRUE(a.contains("worstFrameWorkUs") && a["worstFrameWorkUs"].is_object());
    // The work named as the heaviest must also be a key in the breakdown of that same frame.
    EXPECT_TRUE(a["worstFrameWorkUs"].contains(a["worstFrameWork"].get<std::string>()));
    // Everything but the machine's own timings repeats.
    for (const char* machine :
         {"wallSeconds", "speedup", "startupWorkMs", "meanFrameUs", "maxFrameUs", "peakRssMb", "worstFrame",
          "worstFrameWork", "worstFrameWorkUs", "meanFrameCpuUs", "maxFrameCpuUs", "worstCpuFrame",
          "worstCpuFrameWork", "worstCpuFrameWorkUs", "maxFrameCpuUsByWork"})
        for (nlohmann::json& run : runs) run.erase(machine);
    // The loop above removed the timings from both runs, and `a` refers to runs[0], so checks on
    // those keys have to stay above it. A new report field that depends on the machine's speed
    // must join that list, or this comparison fails from run to run.
    EXPECT_EQ(runs[0], runs[1]);
}

// A run placed at the harbour starts there from a save a fresh arrival leaves: the harbour in
// play, both restaurants unlocked, the money of a new player; a folder that already holds a
// save is never overwritten by it.
TEST_F(CliPlayTest, StageFlagStartsInThatRestaurantFromAFreshArrivalsSave) {
    const std::string data = tmp + "/harbour", report = tmp + "/harbour.json";
    RunResult r =
        Run({"play", "--stage", "2", "--autoplay", "--seconds", "5", "--data-dir", data, "--report", report});
    ASSERT_TRUE(WIFEXITED(r.status)) << "ended by signal " << WTERMSIG(r.status);
    ASSERT_EQ(WEXITSTATUS(r.status), 0) << r.err;
    auto json = nlohmann::json::parse(Slurp(report), nullptr, false);
    ASSERT_FALSE(json.is_discarded()) << Slurp(report);
    EXPECT_EQ(json.value("stage", -1), 2);
    EXPECT_EQ(json.value("gameStep", ""), "InGame");

    // The save is read back through a second process, so this sees what really reached the disk.
    RunResult dump = Run({"save", "dump", "--data-dir", data, "--key", "GameData"});
    ASSERT_EQ(WEXITSTATUS(dump.status), 0) << dump.err;
    auto saved = nlohmann::json::parse(dump.out, nullptr, false);
    ASSERT_FALSE(saved.is_discarded()) << dump.out;
    // Takes both shapes of dump: the record under its key, or the record alone.
    const nlohmann::json& game = saved.contains("GameData") ? saved["GameData"] : saved;
    EXPECT_EQ(game.value("CurrentStageNo", -1), 2) << dump.out;
    EXPECT_EQ(game["OpenStageList"], nlohmann::json::parse("[1,2]")) << dump.out;
    EXPECT_TRUE(game.value("Travel", false)) << dump.out;

    // Stage 3 differs from the saved 2, so an overwrite would show in the dump that follows.
    RunResult again = Run({"play", "--stage", "3", "--frames", "1", "--data-dir", data});
    ASSERT_TRUE(WIFEXITED(again.status));
    EXPECT_EQ(WEXITSTATUS(again.status), 2);
    EXPECT_THAT(again.err, ::testing::HasSubstr("already holds one"));
    RunResult kept = Run({"save", "dump", "--data-dir", data, "--key", "GameData"});
    // The two dumps are compared as text, so a change to any field of the record counts.
    EXPECT_EQ(kept.out, dump.out) << "the refused run changed the save";
}

}  // namespace
}  // namespace sakanova
