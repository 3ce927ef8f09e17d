// Runs the desktop game as the player would start it: bad command lines, a data folder that
// cannot be used, and screenshots of the loading screen and the world under a virtual X server.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include "app/desktop/DesktopEnv.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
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

class DesktopRun : public testing::Test {
  protected:
    void SetUp() override {
        if (!kDesktop) GTEST_SKIP() << "the desktop game is not part of this build";
        char pattern[] = "/tmp/sakanova-desktop-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        if (dir.empty()) return;
        // Folders made read-only by a test need their rights back before they can go.
        std::error_code ec;
        for (auto& p : fs::recursive_directory_iterator(dir, ec))
            fs::permissions(p.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }

    // Runs the game with `args`, stderr and stdout into `output`; returns its exit code.
    int Run(const std::string& args, bool display = false, const std::string& env = "") {
        std::string log = dir + "/run.txt";
        std::string cmd = SAKANOVA_DESKTOP_ENV "" + env + " ";
        if (display) cmd += "xvfb-run -a -s '-screen 0 1280x720x24' ";
        cmd += std::string("'") + kDesktop + "' " + args + " >'" + log + "' 2>&1";
        int status = std::system(cmd.c_str());
        std::ifstream in(log);
        std::stringstream ss;
        ss << in.rdbuf();
        output = ss.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static bool HaveXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

    std::string dir;
    std::string output;
};

TEST_F(DesktopRun, BadCommandLineExitsWithTwoAndOneLine) {
    for (const char* args : {"--no-such-flag", "--seed", "--seed banana", "--after 3", "extra"}) {
        SCOPED_TRACE(args);
        EXPECT_EQ(Run(args), 2);
        EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
        EXPECT_EQ(output.rfind("sakanova: ", 0), 0u) << output;
    }
}

TEST_F(DesktopRun, UnusableDataFolderExitsWithOneNamingTheFile) {
    // A data folder that is a plain file, and a store file that is not a database.
    std::string notAFolder = dir + "/file";
    std::ofstream(notAFolder) << "x";
    EXPECT_EQ(Run("--data-dir '" + notAFolder + "'"), 1);
    EXPECT_NE(output.find(notAFolder), std::string::npos) << output;

    std::string broken = dir + "/broken";
    fs::create_directories(broken);
    std::ofstream(broken + "/prefs.sqlite3") << "this is not a database, and it must stay as it is";
    EXPECT_EQ(Run("--data-dir '" + broken + "'"), 1);
    EXPECT_NE(output.find(broken + "/prefs.sqlite3"), std::string::npos) << output;
    std::ifstream kept(broken + "/prefs.sqlite3");
    std::string content((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "this is not a database, and it must stay as it is");
}

struct Shot {
    const char* name;
    const char* args;
    // Colours that must be somewhere in the picture: red-dominant and green-dominant pixels
    // are the shape gallery's box and cylinder, drawn by the world renderer.
    bool needsWorldShapes;
    friend void PrintTo(const Shot& s, std::ostream* os) { *os << s.name << " (" << s.args << ")"; }
};

class DesktopScreenshot : public DesktopRun, public testing::WithParamInterface<Shot> {};

TEST_P(DesktopScreenshot, PictureHasTheWindowSizeAndShowsSomething) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    const Shot& shot = GetParam();
    std::string png = dir + "/shot.png";
    ASSERT_EQ(Run(std::string("--data-dir '") + dir + "/data' --screenshot '" + png + "' " + shot.args, true),
              0)
        << output;
    std::string why;
    auto img = ReadPngFile(png, &why);
    ASSERT_TRUE(img) << why << "\n" << output;
    // Portrait like the phone layout, shrunk to fit the 720 pixels of the virtual screen with
    // room for a title bar.
    EXPECT_LT(img->height, 720);
    EXPECT_GT(img->height, 600);
    EXPECT_NEAR(static_cast<double>(img->width) / img->height, 720.0 / 1280.0, 0.01);

    std::set<uint32_t> colours;
    int red = 0, green = 0;
    for (int y = 0; y < img->height; y += 2)
        for (int x = 0; x < img->width; x += 2) {
            const uint8_t* p = img->At(x, y);
            colours.insert((uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2]);
            if (p[0] > 2 * p[1] && p[0] > 2 * p[2] && p[0] > 80) ++red;
            if (p[1] > 2 * p[0] && p[1] > 2 * p[2] && p[1] > 80) ++green;
        }
    EXPECT_GT(colours.size(), 8u) << "the picture is (nearly) one flat colour";
    if (shot.needsWorldShapes) {
        EXPECT_GT(red, 200) << "no red box in the picture";
        EXPECT_GT(green, 200) << "no green cylinder in the picture";
    }
}

INSTANTIATE_TEST_SUITE_P(Desktop, DesktopScreenshot,
                         testing::Values(Shot{"LoadingScreen", "--after 0.5", false},
                                         Shot{"ThreeSeconds", "--after 3", false},
                                         // The start-up chain reaches play in about seven seconds
                                         // on a first start (it waits for the A/B setting).
                                         Shot{"WorldShapes", "--after 10 --shape-gallery", true}),
                         [](const testing::TestParamInfo<Shot>& info) {
                             return std::string(info.param.name);
                         });

// The developer panel and the overlays drawn over play, and the same screen in both languages.
class DesktopDeveloper : public DesktopRun {
  protected:
    // A picture of play after ten seconds with `args`, on a fresh data folder each time.
    std::optional<RgbImage> Shot(const std::string& args, const std::string& env) {
        static int n = 0;
        std::string name = "shot" + std::to_string(++n);
        std::string png = dir + "/" + name + ".png";
        int code = Run("--data-dir '" + dir + "/" + name + "' --screenshot '" + png + "' --after 10 " + args,
                       true, env);
        EXPECT_EQ(code, 0) << output;
        std::string why;
        auto img = ReadPngFile(png, &why);
        EXPECT_TRUE(img) << why << "\n" << output;
        return img;
    }
    // Pixels matching `match` in the box [x0, x1) × [y0, y1) given as fractions of the picture.
    template <class Match>
    static int Count(const RgbImage& img, float x0, float x1, float y0, float y1, Match match) {
        int n = 0;
        for (int y = static_cast<int>(y0 * img.height); y < static_cast<int>(y1 * img.height); ++y)
            for (int x = static_cast<int>(x0 * img.width); x < static_cast<int>(x1 * img.width); ++x)
                if (match(img.At(x, y))) ++n;
        return n;
    }
};

// What a newcomer sees first: the first spot's price card, with its picture, and the script's
// yellow arrow to the spot (here at the left edge of the view, pointing at it).
TEST_F(DesktopDeveloper, AFreshGameShowsTheFirstSpotsPriceCardAndTheArrowToIt) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    auto shot = Shot("", "SAKANOVA_LANGUAGE=en");
    ASSERT_TRUE(shot);
    // The arrow's own yellow, brighter than the yellow floor mark of the spot.
    auto arrow = [](const uint8_t* p) { return p[0] >= 248 && p[1] >= 196 && p[1] <= 216 && p[2] <= 55; };
    auto card = [](const uint8_t* p) { return p[0] < 50 && p[1] < 60 && p[2] < 80 && p[2] > p[0]; };
    auto pictureGreen = [](const uint8_t* p) { return p[1] > 140 && p[0] < 80 && p[2] > 90 && p[2] < 150; };
    const int area = shot->width * shot->height;
    EXPECT_GT(Count(*shot, 0.0f, 0.5f, 0.25f, 0.5f, arrow), area / 400) << "no guide arrow";
    EXPECT_GT(Count(*shot, 0.0f, 0.5f, 0.15f, 0.4f, card), area / 200) << "no price card";
    EXPECT_GT(Count(*shot, 0.0f, 0.5f, 0.15f, 0.4f, pictureGreen), area / 1000) << "no station picture";
}

TEST_F(DesktopDeveloper, DevelopShowsThePanelAndOverlaysShowsTheirLines) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    auto black = [](const uint8_t* p) { return p[0] < 12 && p[1] < 12 && p[2] < 12; };
    // The overlays' dark blue (0, 0, 0.5), antialiased: blue well above red and green.
    auto navy = [](const uint8_t* p) { return p[2] > 70 && p[2] < 170 && p[0] < 40 && p[1] < 40; };
    auto plain = Shot("", "SAKANOVA_LANGUAGE=en");
    ASSERT_TRUE(plain);
    auto dev = Shot("--develop --overlays", "SAKANOVA_LANGUAGE=en");
    ASSERT_TRUE(dev);
    EXPECT_NE(output.find("UIDebug : developer mode on"), std::string::npos) << output;
    // The panel's black buttons down the right edge.
    EXPECT_LT(Count(*plain, 0.75f, 1.0f, 0.05f, 0.55f, black), 50);
    EXPECT_GT(Count(*dev, 0.75f, 1.0f, 0.05f, 0.55f, black), dev->width * dev->height / 40)
        << "no panel buttons on the right";
    // The two overlay lines in the top-left corner.
    EXPECT_GT(Count(*dev, 0.0f, 0.25f, 0.0f, 0.04f, navy), 40) << "no overlay text in the corner";
    EXPECT_LT(Count(*plain, 0.0f, 0.25f, 0.0f, 0.04f, navy), 10);
}

TEST_F(DesktopDeveloper, TheSponsorBreakCoversTheWindowUntilItEndsThenPlayGoesOn) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    // The sponsor's rising sun in the middle of the window, and the break's dark blue above it.
    auto sun = [](const uint8_t* p) { return p[0] > 200 && p[1] > 120 && p[1] < 200 && p[2] < 100; };
    auto night = [](const uint8_t* p) { return p[0] < 30 && p[1] < 40 && p[2] > 25 && p[2] < 60; };
    auto during = Shot("--sponsor-break", "SAKANOVA_LANGUAGE=en");
    ASSERT_TRUE(during);
    EXPECT_NE(output.find("RewardedAd Displayed Event"), std::string::npos) << output;
    EXPECT_EQ(output.find("RewardedAd Hidden Event"), std::string::npos) << "15 s of break are not over";
    EXPECT_GT(Count(*during, 0.4f, 0.6f, 0.34f, 0.40f, sun), during->width * during->height / 400)
        << "no sponsor picture";
    EXPECT_GT(Count(*during, 0.1f, 0.9f, 0.08f, 0.18f, night), during->width * during->height / 20)
        << "the break does not cover the window";

    auto after = Shot("--sponsor-break --sponsor-seconds 2", "SAKANOVA_LANGUAGE=en");
    ASSERT_TRUE(after);
    EXPECT_NE(output.find("RewardedAd Received Reward Event"), std::string::npos) << output;
    EXPECT_NE(output.find("the sponsor break was watched"), std::string::npos) << output;
    EXPECT_LT(Count(*after, 0.4f, 0.6f, 0.34f, 0.40f, sun), 20) << "the break is still shown";
}

TEST_F(DesktopDeveloper, TheTopBarSpeaksTheChosenLanguage) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    auto ko = Shot("", "SAKANOVA_LANGUAGE=ko");
    auto en = Shot("", "SAKANOVA_LANGUAGE=en LANG=ko_KR.UTF-8");
    ASSERT_TRUE(ko && en);
    ASSERT_EQ(ko->rgb.size(), en->rgb.size());
    // The stage label at the right of the top bar differs ("스테이지 1" against "Stage 1"); the
    // world under it is the same picture.
    auto white = [](const uint8_t* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; };
    int differ = 0;
    for (int y = 0; y < ko->height * 4 / 100; ++y)
        for (int x = ko->width * 7 / 10; x < ko->width; ++x)
            if (white(ko->At(x, y)) != white(en->At(x, y))) ++differ;
    EXPECT_GT(differ, 20) << "the same label in both languages";
    EXPECT_GT(Count(*ko, 0.7f, 1.0f, 0.0f, 0.04f, white), 20) << "no Korean label drawn";
}

}  // namespace
}  // namespace sakanova::test
