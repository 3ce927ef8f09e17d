#include "engine/nav/NavBlockerSlide.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace sakanova::engine {
namespace {

constexpr float kRadius = 0.35f;  // the mover's
constexpr float kStep = 5.0f / 60.0f;

float Flat(const Vec3& a, const Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// A mover pushed the same way every frame on an open floor.
struct Pushed {
    Vec3 at;
    float closest = 1e9f;  // nearest it came to any blocker's edge, negative inside

    void Push(Vec3 dir, int frames, const std::vector<NavBlocker>& blockers) {
        dir = glm::normalize(dir) * kStep;
        for (int i = 0; i < frames; ++i) {
            Vec3 to = at + NavBlockerSlide::Slide(at, dir, blockers, kRadius);
            ASSERT_TRUE(NavBlockerSlide::Allowed(at, to, blockers, kRadius)) << "frame " << i;
            at = to;
            for (const NavBlocker& b : blockers)
                closest = std::min(closest, Flat(at, b.position) - b.radius - kRadius);
        }
    }
};

// Pushed at a seated figure from any angle, even dead on its centre, the mover never enters its
// circle and comes out on the far side, near the line it was pushed along.
TEST(NavBlockerSlide, PushedAtABlockerItGoesRoundNeverInside) {
    const std::vector<NavBlocker> one{{Vec3(0, 0, 0), 0.3f}};
    struct Case {
        const char* what;
        float offset;  // sideways from the line through the centre
    };
    const Case cases[] = {{"dead on the centre", 0},
                          {"a little left", 0.05f},
                          {"a little right", -0.05f},
                          {"half its width off", 0.3f},
                          {"grazing its edge", 0.6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pushed m{Vec3(-3, 0, c.offset)};
        m.Push(Vec3(1, 0, 0), 90, one);  // 7.5 units: well past it
        if (HasFatalFailure()) return;
        EXPECT_GE(m.closest, -1e-3f) << "stood inside the seated figure";
        EXPECT_GT(m.at.x, 2.0f) << "held behind it at " << m.at.x << ", " << m.at.z;
        EXPECT_LT(std::abs(m.at.z), 0.7f) << "pushed far off its line";
    }
}

// A figure that sat down where the mover stands never holds it: it walks out whichever way it
// is pushed, and only ever gets farther from the figure's centre.
TEST(NavBlockerSlide, ABlockerThatSatDownOnTheMoverLetsItWalkOut) {
    struct Case {
        const char* what;
        Vec3 start, push;
    };
    const Case cases[] = {{"on its centre, pushed away", Vec3(0, 0, 0), Vec3(1, 0, 0)},
                          {"half inside, pushed out", Vec3(0.4f, 0, 0), Vec3(1, 0, 0)},
                          {"half inside, pushed across it", Vec3(0.4f, 0, 0), Vec3(-1, 0, 0)},
                          {"half inside, pushed along it", Vec3(0.4f, 0, 0), Vec3(0, 0, 1)}};
    const std::vector<NavBlocker> one{{Vec3(0, 0, 0), 0.3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vec3 at = c.start;
        float last = Flat(at, Vec3(0));
        for (int i = 0; i < 60; ++i) {
            at += NavBlockerSlide::Slide(at, glm::normalize(c.push) * kStep, one, kRadius);
            EXPECT_GE(Flat(at, Vec3(0)), last - 1e-5f) << "went deeper at frame " << i;
            last = Flat(at, Vec3(0));
        }
        EXPECT_GT(last, 0.65f - 1e-3f) << "still inside after a second";
    }
}

// Two figures seated side by side with no room between: pushed at the gap the mover enters
// neither (it may stop there as in a corner); pushed along their row it goes by them.
TEST(NavBlockerSlide, TwoBlockersSideBySideAreKeptOutOfBoth) {
    const std::vector<NavBlocker> pair{{Vec3(0, 0, -0.5f), 0.3f}, {Vec3(0, 0, 0.5f), 0.3f}};
    struct Case {
        const char* what;
        Vec3 start, push;
        float pastX;  // ends beyond this x (or -1e9 when it may stop)
    };
    const Case cases[] = {{"at the gap between them", Vec3(-3, 0, 0), Vec3(1, 0, 0), -1e9f},
                          {"at the gap, slanting", Vec3(-3, 0, -0.5f), Vec3(1, 0, 0.15f), -1e9f},
                          {"along the outside of the first", Vec3(-3, 0, -0.9f), Vec3(1, 0, 0), 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pushed m{c.start};
        m.Push(c.push, 90, pair);
        if (HasFatalFailure()) return;
        EXPECT_GE(m.closest, -1e-3f) << "stood inside a seated figure";
        EXPECT_GT(m.at.x, c.pastX);
    }
}

TEST(NavBlockerSlide, AStepClearOfEveryBlockerIsLeftAlone) {
    const std::vector<NavBlocker> one{{Vec3(0, 0, 0), 0.3f}};
    const Vec3 step(kStep, 0.2f, 0);
    EXPECT_EQ(NavBlockerSlide::Slide(Vec3(-3, 0, 0), step, one, kRadius), step);    // short of it
    EXPECT_EQ(NavBlockerSlide::Slide(Vec3(0.7f, 0, 0), step, one, kRadius), step);  // walking away
    EXPECT_EQ(NavBlockerSlide::Slide(Vec3(-3, 0, 0), step, {}, kRadius), step);
}

}  // namespace
}  // namespace sakanova::engine
