// What a long headless run says while it plays: a progress line on a terminal (and nothing of
// it in a pipe), and the chart of its money with a mark for each completed script step.
#include <gtest/gtest.h>

#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>

#include "app/cli/ProgressLine.h"
#include "app/cli/SvgChart.h"
#include "support/CliRun.h"

namespace sakanova {
namespace {

// Runs sakanova-cli with standard output and error on a pseudo-terminal, as in a terminal
// window; everything it wrote there.
std::string RunOnTerminal(const std::vector<std::string>& args, int* status) {
    int master = -1;
    pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
    if (pid == 0) {
        std::vector<char*> argv = {const_cast<char*>(SAKANOVA_CLI_PATH)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(SAKANOVA_CLI_PATH, argv.data());
        _exit(127);
    }
    std::string out;
    if (pid < 0) return out;
    char buf[4096];
    for (;;) {
        ssize_t n = read(master, buf, sizeof buf);
        if (n <= 0) break;  // EIO once the child has closed the terminal
        out.append(buf, static_cast<size_t>(n));
    }
    waitpid(pid, status, 0);
    close(master);
    return out;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(PlayProgress, OnATerminalTheLineShowsAndTheChartMarksEveryCompletedStep) {
    test::TempDir dir;
    const std::string chart = dir.File("run.svg"), report = dir.File("run.json");
    int status = -1;
    std::string screen = RunOnTerminal({"play", "--autoplay", "--minutes", "1", "--data-dir",
                                        dir.File("data"), "--chart", chart, "--report", report},
                                       &status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << screen;
    // The line is drawn over itself, and the last one stays: the whole minute done, the step.
    EXPECT_GE(Count(screen, "\rgame minute "), 1) << screen;
    EXPECT_NE(screen.find("game minute 1.0 of 1.0 (100%)"), std::string::npos) << screen;
    EXPECT_TRUE(std::regex_search(screen, std::regex(R"(\d+x real time, step \d+ of \d+ \(restaurant 1\))")))
        << screen;
    // The log still reaches the terminal, on lines of its own.
    EXPECT_NE(screen.find("\nautoplay : step "), std::string::npos) << screen;

    // The chart is SVG (XML an SVG viewer opens) with one mark per step the run completed.
    auto json = nlohmann::json::parse(ReadText(report), nullptr, false);
    ASSERT_TRUE(json.is_object());
    const size_t steps = json["stepMinutes"].size();
    ASSERT_GE(steps, 2u) << "the minute completed too few steps to count";
    const std::string svg = ReadText(chart);
    const std::string check =
        "python3 -c 'import sys, xml.dom.minidom as m; d = m.parse(sys.argv[1]); "
        "assert d.documentElement.tagName == \"svg\"; "
        "print(sum(1 for g in d.getElementsByTagName(\"g\") if g.getAttribute(\"class\") == "
        "\"step\"))' '" +
        chart + "' > '" + dir.File("marks.txt") + "'";
    ASSERT_EQ(std::system(check.c_str()), 0) << "the chart does not parse as XML:\n" << svg.substr(0, 2000);
    EXPECT_EQ(std::stoul(ReadText(dir.File("marks.txt"))), steps);
    EXPECT_EQ(Count(svg, "class=\"travel\""), 0) << "nobody travelled in the first minute";
    EXPECT_EQ(Count(svg, "<polyline class=\"series\""), 3) << "money held, earned and spent";
}

TEST(PlayProgress, InAPipeThereIsNoProgressLine) {
    test::TempDir dir;
    test::CliResult r = test::RunCli("play --seconds 2 --data-dir '" + dir.File("data") + "'");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err.find("game minute"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\r'), std::string::npos) << r.err;
}

TEST(PlayProgress, TheLineSaysMinutesSpeedAndStep) {
    EXPECT_EQ(cli::ProgressLine::Text(12.34, 60, 85.4, "step 4 of 15 (restaurant 1)"),
              "game minute 12.3 of 60.0 (21%), 85x real time, step 4 of 15 (restaurant 1)");
    EXPECT_EQ(cli::ProgressLine::Text(0, 0, 0, ""), "game minute 0.0 of 0.0 (0%), 0x real time");
}

TEST(SvgChartText, TextsAreEscapedAndNothingIsLeftOpen) {
    cli::SvgChart c;
    c.title = "Tom & Jerry's <sushi>";
    c.series = {{"a\"b", "#123456", {{0, 1}, {1, 2}, {2, std::nan("")}}}};
    c.marks = {{1, "step", "step <1>"}, {1.5, "travel", "to restaurant 2"}};
    const std::string svg = c.Svg();
    EXPECT_EQ(svg.find("<sushi>"), std::string::npos);
    EXPECT_NE(svg.find("Tom &amp; Jerry's &lt;sushi&gt;"), std::string::npos);
    EXPECT_NE(svg.find("step &lt;1&gt;"), std::string::npos);
    EXPECT_EQ(svg.find("nan"), std::string::npos) << "a point that is no number is left out";
    EXPECT_EQ(Count(svg, "<g class=\"step\">"), 1);
    EXPECT_EQ(Count(svg, "<g class=\"travel\">"), 1);
    std::string error;
    EXPECT_FALSE(c.Write("/nonexistent-folder/chart.svg", &error));
    EXPECT_NE(error.find("cannot write the chart /nonexistent-folder/chart.svg"), std::string::npos) << error;
}

}  // namespace
}  // namespace sakanova
