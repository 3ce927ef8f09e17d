#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include <nlohmann/json.hpp>

#include "support/CliRun.h"

namespace sakanova {
namespace {

using test::RunCli;
using test::TempDir;

nlohmann::json Report(const TempDir& dir) {
    std::ifstream in(dir.File("report.json"));
    return nlohmann::json::parse(in, nullptr, false);
}

// Two processes on one folder: a run, three hours away, a second run. The second run's income
// popup offers the stage's income for exactly 180 minutes, the boss claims it once, and the
// analytics file of both runs reads as one summary.
TEST(CliOfflineEarning, ThreeHoursAwayBetweenTwoRunsPaysTheIncomeOfExactlyThoseHoursOnce) {
    TempDir dir;
    auto first = RunCli("play --autoplay --minutes 1.2 --data-dir " + dir.path);
    ASSERT_EQ(first.code, 0) << first.err;
    auto second = RunCli("play --autoplay --away-hours 3 --seconds 10 --data-dir " + dir.path + " --report " +
                         dir.File("report.json"));
    ASSERT_EQ(second.code, 0) << second.err;
    EXPECT_NE(second.out.find("the clock moved on 3.00 hours"), std::string::npos) << second.out;
    std::smatch m;
    ASSERT_TRUE(
        std::regex_search(second.out, m, std::regex(R"(Offline earnings : (\d+) minutes, offer (\d+))")))
        << second.out;
    EXPECT_EQ(m[1], "180");
    long long offer = std::stoll(m[2]);
    EXPECT_GT(offer, 0);
    auto report = Report(dir);
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["offlineMoney"], offer) << "claimed once, for the offer";

    // A third run right after offers nothing: the claim was the last visit.
    auto third =
        RunCli("play --autoplay --seconds 5 --data-dir " + dir.path + " --report " + dir.File("report.json"));
    ASSERT_EQ(third.code, 0) << third.err;
    EXPECT_EQ(third.out.find("Offline earnings :"), std::string::npos) << third.out;
    EXPECT_EQ(Report(dir)["offlineMoney"], 0);

    auto summary = RunCli("analytics --data-dir " + dir.path);
    ASSERT_EQ(summary.code, 0) << summary.err;
    EXPECT_NE(summary.out.find("Retention:Day00"), std::string::npos) << summary.out;
    EXPECT_NE(summary.out.find("PlayTime:1"), std::string::npos) << summary.out;
    EXPECT_NE(summary.out.find("(0 unreadable lines)"), std::string::npos) << summary.out;
    // The steps the boss finished are in the table, stage 1 from step 1 on.
    EXPECT_TRUE(std::regex_search(summary.out, std::regex(R"(\n\s+1\s+1\s+\d+\.\d\d\s+20)"))) << summary.out;
}

TEST(CliAnalytics, ASummaryOfAHandWrittenFileCountsNamesRetentionStepsAndSkipsDamagedLines) {
    TempDir dir;
    dir.Write(
        "analytics.1.jsonl",
        R"({"kind":"design","name":"Retention:Day00","time":1798761600000,"playTime":1})"
        "\n"
        R"({"kind":"design","name":"StepTime:Stage001:Step01","value":90,"time":1798761700000,"playTime":95})"
        "\n");
    dir.Write(
        "analytics.jsonl",
        R"({"kind":"design","name":"AB:StepTime:StageB001:Step02","value":150,"time":1798761900000,"playTime":250})"
        "\n"
        "{\"kind\":\"design\",\"name\":\"Retent\n"  // cut short by a full disk
        R"({"kind":"design","name":"AB:Retention:DayB01","time":1798848000000,"playTime":3600.5})"
        "\n"
        R"({"kind":"custom","name":"Clear","fields":{"StageNo":"001","Step":"001"},"time":1798761700000})"
        "\n");
    auto r = RunCli("analytics --data-dir " + dir.path);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("events      5 (1 unreadable lines)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("play time   01:00:00 (3600 s)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("    0  2027-01-01 00:00:00"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("    1  2027-01-02 00:00:00"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("      1     1     1.50  2027-01-01 00:01:40"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("      1     2     2.50  2027-01-01 00:05:00"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("      1  custom       Clear"), std::string::npos) << r.out;

    EXPECT_EQ(RunCli("analytics --data-dir " + dir.File("missing")).code, 1);
    EXPECT_EQ(RunCli("analytics --bogus").code, 2);
}

}  // namespace
}  // namespace sakanova
