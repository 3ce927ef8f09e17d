// Popups drawn by the desktop game under a virtual X server, in the smallest window it opens
// (a 768-pixel-high screen): each popup's panel stands in the middle of the window, the world
// around it is dimmed, and the top bar stays opaque.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/desktop/DesktopEnv.h"
#include "app/desktop/PngDecode.h"
#include "support/CliRun.h"

namespace sakanova::test {
namespace {

#ifdef SAKANOVA_DESKTOP_PATH
constexpr const char* kDesktop = SAKANOVA_DESKTOP_PATH;
#else
constexpr const char* kDesktop = nullptr;
#endif

// The popups' panel colour (a dark sea blue) within a small tolerance.
bool PanelBlue(const uint8_t* p) {
    return std::abs(p[0] - 20) < 8 && std::abs(p[1] - 56) < 8 && std::abs(p[2] - 89) < 8;
}

class PopupShot : public ::testing::TestWithParam<const char*> {};

TEST_P(PopupShot, ThePanelIsCentredOverADimmedWorldInTheSmallestWindow) {
    if (!kDesktop) GTEST_SKIP() << "the desktop game is not part of this build";
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    TempDir dir;
    auto shoot = [&](const std::string& name, const std::string& extra) {
        std::string png = dir.File(name + ".png");
        std::string cmd = SAKANOVA_DESKTOP_ENV "xvfb-run -a -s '-screen 0 1024x768x24' '" +
                          std::string(kDesktop) + "' --data-dir '" + dir.File(name) + "' --screenshot '" +
                          png + "' --after 10 " + extra + " >'" + dir.File(name + ".txt") + "' 2>&1";
        int status = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
        std::string why;
        auto img = ReadPngFile(png, &why);
        EXPECT_TRUE(img) << why;
        return img;
    };
    auto plain = shoot("plain", "");
    auto popup = shoot("popup", std::string("--popup ") + GetParam());
    ASSERT_TRUE(plain && popup);
    EXPECT_LE(popup->width, 420) << "the window fits a 768-pixel-high screen";
    // The panel's margins and the gaps between its buttons, in the middle of the window.
    int blue = 0, box = 0;
    for (int y = popup->height / 4; y < popup->height * 3 / 4; ++y)
        for (int x = popup->width / 4; x < popup->width * 3 / 4; ++x, ++box)
            if (PanelBlue(popup->At(x, y))) ++blue;
    EXPECT_GT(blue, box / 50) << "no panel in the middle of the window";
    int plainBlue = 0;
    for (int y = plain->height / 4; y < plain->height * 3 / 4; ++y)
        for (int x = plain->width / 4; x < plain->width * 3 / 4; ++x)
            if (PanelBlue(plain->At(x, y))) ++plainBlue;
    EXPECT_LT(plainBlue, box / 200) << "the panel's colour is the world's: the check proves nothing";
    // The world below the panel is darker with the popup than without it.
    auto brightness = [](const RgbImage& img) {
        long long sum = 0;
        for (int y = img.height * 7 / 8; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) sum += img.At(x, y)[0] + img.At(x, y)[1] + img.At(x, y)[2];
        return sum;
    };
    EXPECT_LT(brightness(*popup), brightness(*plain) * 8 / 10) << "the world is not dimmed";
}

INSTANTIATE_TEST_SUITE_P(Popups, PopupShot, ::testing::Values("StageSelect", "Income"));

}  // namespace
}  // namespace sakanova::test
