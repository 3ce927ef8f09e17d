// The desktop game under a virtual X server, from a finished first restaurant: an input script
// walks the boss onto the travel spot, picks the second restaurant in the stage list with the
// keyboard (one step down from the restaurant in play, then Enter), and the game arrives there.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/desktop/DesktopEnv.h"
#include "support/CliRun.h"

namespace sakanova::test {
namespace {

#ifdef SAKANOVA_DESKTOP_PATH
constexpr const char* kDesktop = SAKANOVA_DESKTOP_PATH;
#else
constexpr const char* kDesktop = nullptr;
#endif

std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(ScriptedTravel, TheBossWalksToTheTravelSpotAndTheKeyboardPicksTheNextRestaurant) {
    if (!kDesktop) GTEST_SKIP() << "the desktop game is not part of this build";
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    TempDir dir;
    const std::string data = dir.File("data");
    CliResult built = RunCli("play --full-restaurant --frames 1 --data-dir " + data);
    ASSERT_EQ(built.code, 0) << built.err;
    // From where the restaurant starts the boss, straight to the travel spot at its far side.
    dir.Write("travel.txt", "0 0.979 0.206\n5 0 0\n6 key Down\n6.5 key Return\n");
    std::string cmd = SAKANOVA_DESKTOP_ENV "xvfb-run -a -s '-screen 0 1280x1400x24' '" +
                      std::string(kDesktop) + "' --data-dir '" + data + "' --script '" +
                      dir.File("travel.txt") + "' --screenshot '" + dir.File("shot.png") + "' --after 14 >'" +
                      dir.File("out.txt") + "' 2>&1";
    int status = std::system(cmd.c_str());
    const std::string out = Read(dir.File("out.txt"));
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    EXPECT_NE(out.find("Script : key Return"), std::string::npos) << out;
    CliResult dump = RunCli("save dump --data-dir " + data);
    ASSERT_EQ(dump.code, 0) << dump.err;
    EXPECT_NE(dump.out.find("\"CurrentStageNo\": 2"), std::string::npos)
        << "the keyboard's choice did not travel\n"
        << out;
    // Loaded and in play there: the game entered play twice.
    size_t first = out.find("GameStep : InGame");
    ASSERT_NE(first, std::string::npos) << out;
    EXPECT_NE(out.find("GameStep : InGame", first + 1), std::string::npos) << out;
}

}  // namespace
}  // namespace sakanova::test
