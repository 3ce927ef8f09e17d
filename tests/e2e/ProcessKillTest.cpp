// The headless game killed outright at a random moment, again and again on one data folder:
// the stored records always decode, and every restart goes on from what was stored, never
// behind it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "support/CliRun.h"

namespace sakanova {
namespace {

using test::RunCli;
using test::TempDir;
using Json = nlohmann::ordered_json;

// Starts sakanova-cli with `args` (its output thrown away) and returns its process id.
pid_t Spawn(const std::vector<std::string>& args) {
    pid_t pid = fork();
    if (pid != 0) return pid;
    int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    std::vector<std::string> all = {SAKANOVA_CLI_PATH};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(SAKANOVA_CLI_PATH, argv.data());
    _exit(127);
}

bool Contains(const Json& list, const Json& v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

TEST(ProcessKill, FiftyKillsAtRandomMomentsNeverLeaveAnUnreadableSaveOrSendTheGameBack) {
    TempDir dir;
    bool autoplay = RunCli("play --autoplay --frames 1 --data-dir " + dir.path).code == 0;
    std::vector<std::string> play = {"play", "--seconds", "120", "--data-dir", dir.path};
    if (autoplay) play.insert(play.begin() + 1, "--autoplay");
    std::mt19937 rng(20270101);
    std::uniform_int_distribution<int> moment(30, 400);  // ms: from the start-up to well into play

    Json last;
    for (int round = 0; round < 50; ++round) {
        pid_t pid = Spawn(play);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(moment(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);

        auto dump = RunCli("save dump --data-dir " + dir.path);
        if (dump.code != 0 && last.is_null() && dump.err.find("no save") != std::string::npos)
            continue;  // killed before the first write: nothing stored yet
        ASSERT_EQ(dump.code, 0) << "round " << round << ": " << dump.err;
        Json now = Json::parse(dump.out, nullptr, false);
        ASSERT_FALSE(now.is_discarded()) << "round " << round;
        if (!now.contains("StageData0") || last.is_null() || !last.contains("StageData0")) {
            last = now;
            continue;
        }
        const Json &was = last["StageData0"], &is = now["StageData0"];
        EXPECT_GE(is["StageLv"].get<int>(), was["StageLv"].get<int>()) << "round " << round;
        for (const Json& no : was["OpenInteractionList"])
            EXPECT_TRUE(Contains(is["OpenInteractionList"], no))
                << "round " << round << ": interaction " << no;
        // Money goes down only by paying into a spot, which the stage record shows.
        bool paid = is["OpenInteractionList"] != was["OpenInteractionList"] ||
                    is["PayToOpenRemainMoneyList"] != was["PayToOpenRemainMoneyList"];
        if (!paid) {
            EXPECT_GE(now["GameData"]["Money"].get<int>(), last["GameData"]["Money"].get<int>())
                << "round " << round;
        }
        last = now;
    }
    ASSERT_FALSE(last.is_null()) << "no run lived long enough to store anything";
    auto check = RunCli("save check --data-dir " + dir.path);
    EXPECT_EQ(check.code, 0) << "the last killed save still builds its restaurant: " << check.out
                             << check.err;
}

}  // namespace
}  // namespace sakanova
