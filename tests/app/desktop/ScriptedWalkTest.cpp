// The desktop game walked by an input script under a virtual X server: the boss walks away
// from where the restaurant starts him, and the camera keeps him in the middle of the picture.
// The restaurant is framed whole, so the boss is small and a walk moves the view by less than
// it would close up.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include "app/desktop/DesktopEnv.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/desktop/PngDecode.h"

namespace sakanova::test {
namespace {

namespace fs = std::filesystem;

#ifdef SAKANOVA_DESKTOP_PATH
constexpr const char* kDesktop = SAKANOVA_DESKTOP_PATH;
#else
constexpr const char* kDesktop = nullptr;
#endif

class ScriptedWalk : public testing::Test {
  protected:
    void SetUp() override {
        if (!kDesktop) GTEST_SKIP() << "the desktop game is not part of this build";
        if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "xvfb-run is not installed";
        char pattern[] = "/tmp/sakanova-walk-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }
    // A screenshot after `seconds`, in a data folder of its own so both runs start alike.
    std::optional<RgbImage> Shot(const std::string& name, double seconds, const std::string& extra) {
        std::string png = dir + "/" + name + ".png";
        std::string cmd = SAKANOVA_DESKTOP_ENV "xvfb-run -a -s '-screen 0 1280x720x24' '" +
                          std::string(kDesktop) + "' --data-dir '" + dir + "/" + name + "' --screenshot '" +
                          png + "' --after " + std::to_string(seconds) + " " + extra + " >'" + dir + "/" +
                          name + ".txt' 2>&1";
        int status = std::system(cmd.c_str());
        std::ifstream in(dir + "/" + name + ".txt");
        std::stringstream ss;
        ss << in.rdbuf();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ss.str();
        std::string why;
        auto img = ReadPngFile(png, &why);
        EXPECT_TRUE(img) << why << "\n" << ss.str();
        return img;
    }
    // Pixels of the boss's red shirt in the middle half of the picture (each way): the camera
    // follows him, held back only where the view would leave the restaurant.
    static int RedNearMiddle(const RgbImage& img) {
        int red = 0;
        for (int y = img.height / 4; y < img.height * 3 / 4; ++y)
            for (int x = img.width / 4; x < img.width * 3 / 4; ++x) {
                const uint8_t* p = img.At(x, y);
                if (p[0] > 90 && p[0] > 2 * p[1] && p[0] > 2 * p[2]) ++red;
            }
        return red;
    }
    std::string dir;
};

TEST_F(ScriptedWalk, TheBossWalksAwayAndTheCameraFollows) {
    std::ofstream(dir + "/walk.txt") << "# right for two seconds of play, then let go\n0.5 1 0\n2.5 0 0\n";
    // The start-up chain reaches play in about eight seconds on a first start.
    auto still = Shot("still", 12, "");
    auto walked = Shot("walked", 12, "--script '" + dir + "/walk.txt'");
    ASSERT_TRUE(still && walked);
    ASSERT_EQ(still->width, walked->width);
    EXPECT_GT(RedNearMiddle(*still), 12) << "the boss is not in the middle of the picture";
    EXPECT_GT(RedNearMiddle(*walked), 12) << "the camera lost the boss";
    // He walked about ten units: the restaurant around him has moved across the picture.
    long long changed = 0;
    for (size_t i = 0; i + 2 < still->rgb.size(); i += 3) {
        int d = std::abs(still->rgb[i] - walked->rgb[i]) + std::abs(still->rgb[i + 1] - walked->rgb[i + 1]) +
                std::abs(still->rgb[i + 2] - walked->rgb[i + 2]);
        if (d > 60) ++changed;
    }
    EXPECT_GT(changed, static_cast<long long>(still->width) * still->height / 12)
        << "the view hardly changed: the boss did not move or the camera did not follow";
}

TEST_F(ScriptedWalk, ABadScriptStopsTheStartWithTheLine) {
    std::ofstream(dir + "/bad.txt") << "0 1 0\nsoon 0 0\n";
    std::string cmd = SAKANOVA_DESKTOP_ENV "'" + std::string(kDesktop) + "' --data-dir '" + dir +
                      "/d' --script '" + dir + "/bad.txt' >'" + dir + "/out.txt' 2>&1";
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    std::ifstream in(dir + "/out.txt");
    std::string line;
    std::getline(in, line);
    EXPECT_NE(line.find("bad.txt:2:"), std::string::npos) << line;
}

}  // namespace
}  // namespace sakanova::test
