// The HUD's round buttons stand in a narrow column at the right edge under the top bar, stay
// tappable and readable in the smallest window, and what stands at the screen's edge is moved
// the least way out from under them and the top bar.
#include "app/desktop/HudLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/desktop/WindowFit.h"

namespace sakanova::desktop {
namespace {

struct Window {
    float w, h;
};
// The layout's own size, the smallest window the game opens (a 768-pixel-high screen), one
// fitted to a laptop screen, and one stretched wide.
const Window kWindows[] = {{720, 1280}, {383, 680}, {428, 760}, {1440, 1280}};

HudLayout For(Window win, int buttons = 4, float labelWidth = 60) {
    return HudLayout(win.w, win.h, WindowFit::InterfaceScale(win.w, win.h), buttons, labelWidth);
}

std::string Name(Window win) {
    return std::to_string(static_cast<int>(win.w)) + "x" + std::to_string(static_cast<int>(win.h));
}

TEST(HudLayout, TheButtonsAreACompactColumnAtTheRightEdgeUnderTheTopBar) {
    for (Window win : kWindows) {
        SCOPED_TRACE(Name(win));
        const float scale = WindowFit::InterfaceScale(win.w, win.h);
        HudLayout hud = For(win);
        ASSERT_EQ(hud.Count(), 4);
        const HudBox column = hud.Column();
        // Round buttons of about a finger's width on the layout, never too small to tap.
        for (int i = 0; i < hud.Count(); ++i) {
            const HudBox& b = hud.Button(i);
            EXPECT_FLOAT_EQ(b.Width(), b.Height()) << "button " << i << " is not round";
            EXPECT_GE(b.Width(), 56 * scale);
            EXPECT_LE(b.Width(), 72 * std::max(scale, HudLayout::kMinScale));
            EXPECT_GE(b.x0, column.x0);
            EXPECT_LE(b.x1, win.w) << "button " << i << " runs off the screen";
            EXPECT_GE(b.y0, hud.TopBar().y1) << "button " << i << " is under the top bar";
            EXPECT_LE(b.y1, win.h);
            if (i > 0) {
                EXPECT_GT(b.y0, hud.Label(i - 1).y1) << "button " << i << " covers the label over it";
                EXPECT_FLOAT_EQ(b.x0, hud.Button(0).x0) << "the column is not straight";
            }
            const HudBox label = hud.Label(i);
            EXPECT_GE(label.y0, b.y1);
            EXPECT_LE(label.x1, win.w);
        }
        EXPECT_GE(hud.LabelSize(), HudLayout::kMinText) << "the labels are smaller than any other text";
        // The column leaves the world its width: far less than the stacked pills took.
        EXPECT_LE(column.Width(), 0.2f * win.w);
        EXPECT_LE(column.Height(), 0.5f * win.h);
        EXPECT_GE(column.x0, win.w * 0.75f) << "the buttons are not at the edge";
    }
}

TEST(HudLayout, ALabelTooWideForTheColumnIsLeftOutNotSqueezed) {
    for (Window win : kWindows) {
        SCOPED_TRACE(Name(win));
        HudLayout narrow = For(win, 4, 40);
        HudLayout wide = For(win, 4, 2000);
        EXPECT_TRUE(narrow.LabelsShown());
        EXPECT_FALSE(wide.LabelsShown());
        EXPECT_FLOAT_EQ(wide.Button(0).Width(), narrow.Button(0).Width());
        EXPECT_LE(wide.Column().Width(), narrow.Column().Width() + 1);
        EXPECT_LT(wide.Column().Width(), 0.2f * win.w);
    }
    HudLayout none = For(kWindows[0], 0, 0);
    EXPECT_EQ(none.Count(), 0);
    EXPECT_FLOAT_EQ(none.Column().Width(), 0);
}

TEST(HudLayout, WhatStandsAtTheEdgeMovesTheLeastWayOutFromUnderTheHud) {
    const Window win = kWindows[0];
    const HudLayout hud = For(win);
    const HudBox column = hud.Column(), bar = hud.TopBar();
    const float midColumn = (column.y0 + column.y1) * 0.5f;
    struct Case {
        const char* what;
        HudBox item;
        bool moves;
        bool left, down;  // the way it should go when it moves
    };
    const Case cases[] = {
        {"a bubble at the right edge beside the buttons",
         {win.w - 130, midColumn - 60, win.w - 20, midColumn + 60},
         true,
         true,
         false},
        {"a bubble at the top edge, half under the top bar",
         {200, bar.y1 - 30, 300, bar.y1 + 70},
         true,
         false,
         true},
        {"a bubble in the top right corner, under both",
         {win.w - 110, 10, win.w - 10, 110},
         true,
         true,
         true},
        {"an arrow just under the last button",
         {win.w - 90, column.y1 - 20, win.w - 10, column.y1 + 60},
         true,
         false,
         true},
        {"a bubble in the open", {300, 600, 400, 700}, false, false, false},
        {"a bubble at the right edge below the buttons",
         {win.w - 110, column.y1 + 20, win.w - 10, column.y1 + 120},
         false,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HudShift d = hud.KeepClear(c.item);
        const HudBox moved = c.item.Moved(d.dx, d.dy);
        EXPECT_FALSE(moved.Overlaps(bar));
        EXPECT_FALSE(moved.Overlaps(column));
        EXPECT_GE(moved.x0, 0);
        EXPECT_LE(moved.x1, win.w);
        EXPECT_GE(moved.y0, 0);
        EXPECT_LE(moved.y1, win.h);
        if (!c.moves) {
            EXPECT_FLOAT_EQ(d.dx, 0);
            EXPECT_FLOAT_EQ(d.dy, 0);
            continue;
        }
        EXPECT_EQ(d.dx < 0, c.left) << d.dx;
        EXPECT_EQ(d.dy > 0, c.down) << d.dy;
        // Out just past the edge it was under, not across the screen.
        EXPECT_LE(std::abs(d.dx), column.Width() + c.item.Width() + 1);
        EXPECT_LE(std::abs(d.dy), column.Height() + c.item.Height() + 1);
    }
    // Nowhere clear is near: it stays where it is rather than being thrown off the screen.
    HudShift none = hud.KeepClear({0, 0, win.w, win.h});
    EXPECT_FLOAT_EQ(none.dx, 0);
    EXPECT_FLOAT_EQ(none.dy, 0);
}

}  // namespace
}  // namespace sakanova::desktop
