// The headless game asked to stop from outside (a terminal closed, Ctrl-C, a service stop)
// ends at a frame boundary with its save and its report written, and says which signal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <thread>

#include "support/CliRun.h"

namespace sakanova {
namespace {

using test::RunCli;
using test::SpawnCli;
using test::TempDir;

TEST(StopSignal, TermIntAndHangUpEndTheRunWithItsSaveAndReport) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        TempDir dir;
        std::string report = dir.File("report.json");
        pid_t pid =
            SpawnCli({"play", "--seconds", "3000", "--data-dir", dir.File("data"), "--report", report});
        ASSERT_GT(pid, 0);
        // Until the game is well into play: its log says so (a loaded machine may take seconds
        // to start it, and a signal before the frame loop is not this test's case).
        auto inPlay = [&] {
            std::ifstream log(dir.File("data/sakanova.log"));
            std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
            return text.find("GameStep : InGame") != std::string::npos;
        };
        for (int i = 0; i < 1500 && !inPlay(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_TRUE(inPlay()) << "the game never came into play";
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        kill(pid, signal);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << "the game died of the signal instead of stopping";
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
        std::ifstream in(report);
        auto json = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(json.is_discarded()) << "the report is written";
        EXPECT_EQ(json["stoppedBySignal"], signal);
        EXPECT_GT(json["frames"].get<long long>(), 0);
        auto dump = RunCli("save dump --data-dir " + dir.File("data"));
        EXPECT_EQ(dump.code, 0) << dump.err;
    }
}

}  // namespace
}  // namespace sakanova
