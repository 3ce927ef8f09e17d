// The headless game killed outright at a random moment, again and again on one data folder:
// the stored records always decode, every restart goes on from what was stored, never behind
// it, and the restaurant built from what was stored matches it (`save check`). Each case
// starts from another restaurant: a new one, a staffed one (hired workers seated, every chair
// taken) and one quit with more dishes than its belt holds while customers eat.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "support/CliRun.h"

namespace sakanova {
namespace {

using test::RunCli;
using test::SpawnCli;
using test::TempDir;
using Json = nlohmann::ordered_json;

bool Contains(const Json& list, const Json& v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// The fully built first restaurant of `play --full-restaurant`, played half a minute so the
// hires sit at their posts and customers eat.
void StaffedRestaurant(const TempDir& dir) {
    auto built = RunCli("play --full-restaurant --seconds 30 --data-dir " + dir.path);
    ASSERT_EQ(built.code, 0) << built.out << built.err;
    auto dump = RunCli("save dump --key StageData0 --data-dir " + dir.path);
    ASSERT_EQ(dump.code, 0) << dump.err;
    Json stage = Json::parse(dump.out, nullptr, false)["StageData0"];
    ASSERT_FALSE(stage["FishingWorkerList"].empty()) << "the fixture is wrong: no fisher sat down";
}

// The staffed restaurant quit with far more dishes than its belt holds, the chairs full.
void FullBelt(const TempDir& dir) {
    StaffedRestaurant(dir);
    if (::testing::Test::HasFatalFailure()) return;
    auto dump = RunCli("save dump --key StageData0 --data-dir " + dir.path);
    ASSERT_EQ(dump.code, 0) << dump.err;
    Json stage = Json::parse(dump.out, nullptr, false)["StageData0"];
    Json& belt = stage["RailFoodList"];
    ASSERT_FALSE(belt.empty()) << "the fixture is wrong: nothing on the belt";
    for (Json dish = belt[0]; belt.size() < 80;) belt.push_back(dish);
    std::ofstream(dir.File("stage.json")) << stage.dump();
    auto set =
        RunCli("save set --key StageData0 --json " + dir.File("stage.json") + " --data-dir " + dir.path);
    ASSERT_EQ(set.code, 0) << set.err;
}

// The market restaurant a few minutes after arriving: the boss has opened the buffet, its
// lobster chef and a dining table, and customers carry trays and eat at the table.
void MarketBuffet(const TempDir& dir) {
    auto built = RunCli("play --stage 3 --autoplay --seconds 90 --seed 2 --data-dir " + dir.path);
    ASSERT_EQ(built.code, 0) << built.out << built.err;
    auto dump = RunCli("save dump --key StageData2 --data-dir " + dir.path);
    ASSERT_EQ(dump.code, 0) << dump.err;
    Json stage = Json::parse(dump.out, nullptr, false)["StageData2"];
    ASSERT_GT(stage["BuffetCustomerCount"].get<int>() + static_cast<int>(stage["RailFoodList"].size()), 0)
        << "the fixture is wrong: nobody at the buffet and nothing on its counters";
}

struct Start {
    const char* name;
    std::function<void(const TempDir&)> build;  // nothing: the game starts a new restaurant
    int rounds;
    int latestKillMs;  // kills fall between the start-up and well into play
};

void PrintTo(const Start& start, std::ostream* os) {
    *os << start.name;
}

class ProcessKill : public ::testing::TestWithParam<Start> {};

TEST_P(ProcessKill, KillsAtRandomMomentsNeverLeaveAnUnreadableSaveOrSendTheGameBack) {
    const Start& start = GetParam();
    TempDir dir;
    std::vector<std::string> play = {"play", "--seconds", "120", "--data-dir", dir.path};
    if (start.build) {
        start.build(dir);
        if (HasFatalFailure()) return;
    } else if (RunCli("play --autoplay --frames 1 --data-dir " + dir.path).code == 0) {
        play.insert(play.begin() + 1, "--autoplay");  // a new restaurant makes progress only when played
    }
    std::mt19937 rng(20270101);
    std::uniform_int_distribution<int> moment(30, start.latestKillMs);

    Json last;
    for (int round = 0; round < start.rounds; ++round) {
        pid_t pid = SpawnCli(play);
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
        if (now.contains("StageData0")) {
            auto check = RunCli("save check --data-dir " + dir.path);
            EXPECT_EQ(check.code, 0) << "round " << round << ": the restaurant built from the killed save "
                                     << "differs from it: " << check.out << check.err;
        }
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
}

INSTANTIATE_TEST_SUITE_P(Restaurants, ProcessKill,
                         ::testing::Values(Start{"NewRestaurant", nullptr, 50, 400},
                                           Start{"StaffedRestaurant", StaffedRestaurant, 12, 800},
                                           Start{"FullBeltWithCustomersEating", FullBelt, 12, 800},
                                           Start{"MarketBuffetWithTraysAndTables", MarketBuffet, 6, 800}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sakanova
