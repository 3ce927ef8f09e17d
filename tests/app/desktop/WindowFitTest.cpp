// The window opens portrait at the phone layout's size, shrunk with the same shape on smaller
// screens, and the interface follows the window's size.
#include "app/desktop/WindowFit.h"

#include <gtest/gtest.h>

namespace sakanova::desktop {
namespace {

TEST(WindowFit, OpensAtTheDesignSizeOrShrinksKeepingThePortraitShape) {
    struct Case {
        int usableW, usableH;
        int w, h;
    };
    const Case cases[] = {
        {2560, 1400, 720, 1280},                         // room enough: never larger than the layout
        {1280, 720, 383, 680},                           // a landscape laptop screen: the height decides
        {1920, 1040, 563, 1000}, {500, 2000, 500, 889},  // a narrow screen: the width decides
        {0, 0, 720, 1280},                               // screen unknown
        {-5, 900, 720, 1280},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.usableW) + "x" + std::to_string(c.usableH));
        WindowSize s = WindowFit::Fit(c.usableW, c.usableH);
        EXPECT_EQ(s.width, c.w);
        EXPECT_EQ(s.height, c.h);
        if (c.usableW > 0 && c.usableH > 0) {
            EXPECT_LE(s.width, c.usableW);
            EXPECT_LE(s.height, c.usableH - WindowFit::kTitleRoom);
        }
    }
}

TEST(WindowFit, TheInterfaceScalesByTheTighterSideOfTheWindow) {
    EXPECT_FLOAT_EQ(WindowFit::InterfaceScale(720, 1280), 1.0f);
    EXPECT_FLOAT_EQ(WindowFit::InterfaceScale(360, 640), 0.5f);
    EXPECT_FLOAT_EQ(WindowFit::InterfaceScale(1440, 1280), 1.0f);  // stretched wide: height decides
    EXPECT_FLOAT_EQ(WindowFit::InterfaceScale(0, 0), 1.0f);
}

}  // namespace
}  // namespace sakanova::desktop
