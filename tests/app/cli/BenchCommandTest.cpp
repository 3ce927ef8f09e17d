// `sakanova-cli bench` as a script runs it: bad values stop it with one line, and a short run
// reports the fully built restaurant, restored exactly as its save describes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/CliRun.h"

namespace sakanova {
namespace {

using test::RunCli;
using test::TempDir;

// Each command line has one fault: a number out of range or malformed, a value missing or empty,
// an unknown flag, a stray word.
TEST(BenchCommand, BadValuesGiveOneLineAndExitCodeTwo) {
    const char* cases[] = {"bench --frames 0",   "bench --frames abc",  "bench --frames",
                           "bench --figures -5", "bench --figures 1e3", "bench --report ''",
                           "bench --bogus 1",    "bench extra"};
    for (const char* args : cases) {
        auto r = RunCli(args);
        EXPECT_EQ(r.code, 2) << args;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
        // Searching backwards from position 0 is a starts-with test: the line must open with the
        // command's name, not merely contain it.
        EXPECT_EQ(r.err.rfind("sakanova-cli bench: ", 0), 0u) << args << ": " << r.err;
    }
}

// Twenty frames and 60 figures keep the run short, so the timings are only checked to be above
// zero, not against a limit.
TEST(BenchCommand, AShortRunReportsTheFullRestaurantAndTheFiguresTable) {
    TempDir dir;
    auto r = RunCli("bench --frames 20 --figures 60 --report " + dir.File("bench.json"));
    ASSERT_EQ(r.code, 0) << r.err;
    std::ifstream in(dir.File("bench.json"));
    std::stringstream ss;
    ss << in.rdbuf();
    auto report = nlohmann::json::parse(ss.str(), nullptr, false);
    ASSERT_FALSE(report.is_discarded()) << ss.str();
    // A missing key reads as null here: the comparison then fails, and further down get throws,
    // which also fails the test.
    EXPECT_EQ(report["frames"], 20);
    EXPECT_EQ(report["chairs"], 12) << "every section of the first restaurant is open";
    EXPECT_GE(report["customers"].get<int>(), 12) << "every chair is taken";
    EXPECT_TRUE(report["saveMismatches"].empty()) << report["saveMismatches"].dump();
    // Two clocks times four figures gives eight values, each named in its failure message.
    for (const char* part : {"wall", "cpu"})
        for (const char* figure : {"meanUs", "p50Us", "p99Us", "maxUs"})
            EXPECT_GT(report["frame"][part][figure].get<double>(), 0.0) << part << " " << figure;
    EXPECT_GT(report["startupWorkMs"].get<double>(), 0.0);
    EXPECT_GT(report["saveWriteUs"]["stage"].get<double>(), 0.0);
    EXPECT_GT(report["peakMemoryKb"].get<long>(), 0);
    // The table has a row for 50 figures before the requested 60, in rising order.
    ASSERT_EQ(report["figures"].size(), 2u) << "50, then the 60 asked for";
    EXPECT_EQ(report["figures"][0]["figures"], 50);
    EXPECT_EQ(report["figures"][1]["figures"], 60);
}

}  // namespace
}  // namespace sakanova
