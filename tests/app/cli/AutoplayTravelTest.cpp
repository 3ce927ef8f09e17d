// The self-playing boss in a restaurant whose script is done: he walks onto the travel spot,
// picks the next restaurant in the stage list, sails off and plays on there; the first
// restaurant's record keeps what he left.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "support/CliRun.h"

namespace sakanova::test {
namespace {

TEST(AutoplayTravel, AFinishedRestaurantSendsTheBossToTheNextOne) {
    TempDir dir;
    const std::string data = dir.File("data");
    CliResult built = RunCli("play --full-restaurant --frames 1 --data-dir " + data);
    ASSERT_EQ(built.code, 0) << built.err;
    // He leaves only with money to open the next restaurant's first spots.
    CliResult before = RunCli("save dump --data-dir " + data);
    ASSERT_EQ(before.code, 0) << before.err;
    nlohmann::json records = nlohmann::json::parse(before.out, nullptr, false);
    ASSERT_TRUE(records.contains("GameData")) << before.out.substr(0, 500);
    records["GameData"]["Money"] = 5000;
    dir.Write("game.json", records["GameData"].dump());
    CliResult set = RunCli("save set --key GameData --json " + dir.File("game.json") + " --data-dir " + data);
    ASSERT_EQ(set.code, 0) << set.err;
    CliResult run =
        RunCli("play --autoplay --minutes 0.5 --data-dir " + data + " --report " + dir.File("r.json"));
    ASSERT_EQ(run.code, 0) << run.err;
    std::ifstream in(dir.File("r.json"));
    nlohmann::json report = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(report.is_discarded()) << run.out;
    EXPECT_EQ(report.value("stage", 0), 2) << run.out;
    EXPECT_EQ(report.value("gameStep", std::string()), "InGame") << "the second restaurant is in play";

    CliResult dump = RunCli("save dump --data-dir " + data);
    ASSERT_EQ(dump.code, 0) << dump.err;
    EXPECT_NE(dump.out.find("\"CurrentStageNo\": 2"), std::string::npos) << dump.out.substr(0, 2000);
    EXPECT_NE(dump.out.find("StageData1"), std::string::npos) << "the new restaurant has its record";
}

}  // namespace
}  // namespace sakanova::test
