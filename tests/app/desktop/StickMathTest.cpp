#include "app/desktop/StickMath.h"

#include <gtest/gtest.h>

namespace sakanova::desktop {
namespace {

using engine::Vec2;

void ExpectNear(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
}

TEST(StickMath, DragLengthGrowsFromTheDeadZoneToTheRim) {
    struct Case {
        Vec2 pos;
        Vec2 want;
    };
    // Stick at (100, 100), radius 80, dead zone 10 % (8 px).
    const Case cases[] = {
        {{100, 100}, {0, 0}},              // not moved
        {{106, 100}, {0, 0}},              // inside the dead zone
        {{108, 100}, {0, 0}},              // on its edge
        {{144, 100}, {0.5f, 0}},           // half way from the dead zone to the rim
        {{180, 100}, {1, 0}},              // at the rim
        {{100, 400}, {0, 1}},              // far beyond the rim: still length 1
        {{100, 56}, {0, -0.5f}},           // downwards
        {{0, 0}, {-0.70711f, -0.70711f}},  // diagonal beyond the rim keeps its direction
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pos.x << "," << c.pos.y);
        ExpectNear(StickMath::FromDrag({100, 100}, c.pos, 80, 0.1f), c.want);
    }
}

TEST(StickMath, DegenerateInputsGiveACentredStick) {
    ExpectNear(StickMath::FromDrag({0, 0}, {50, 0}, 0, 0.1f), {0, 0});
    ExpectNear(StickMath::FromDrag({0, 0}, {50, 0}, -5, 0.1f), {0, 0});
    ExpectNear(StickMath::FromAxes(0.9f, 0, 1.0f), {0, 0});
    ExpectNear(StickMath::FromAxes(NAN, 0.5f, 0.2f), {0, 0});
}

TEST(StickMath, GamepadAxesUseARadialDeadZone) {
    ExpectNear(StickMath::FromAxes(0.15f, 0.1f, 0.2f), {0, 0});
    ExpectNear(StickMath::FromAxes(0.6f, 0, 0.2f), {0.5f, 0});
    // A worn stick that reports past its corner still gives at most length 1.
    Vec2 corner = StickMath::FromAxes(1, 1, 0.2f);
    EXPECT_NEAR(glm::length(corner), 1.0f, 1e-4f);
}

TEST(StickMath, KeysGiveUnitDirectionsAndOppositesCancel) {
    ExpectNear(StickMath::FromKeys(true, false, false, false), {0, 1});
    ExpectNear(StickMath::FromKeys(false, false, true, false), {-1, 0});
    ExpectNear(StickMath::FromKeys(true, false, false, true), {0.70711f, 0.70711f});
    ExpectNear(StickMath::FromKeys(true, true, false, false), {0, 0});
    ExpectNear(StickMath::FromKeys(true, true, true, false), {-1, 0});
}

TEST(StickMath, HandleStopsAtTheRim) {
    ExpectNear(StickMath::HandlePosition({10, 10}, {20, 10}, 50), {20, 10});
    ExpectNear(StickMath::HandlePosition({10, 10}, {10, 210}, 50), {10, 60});
}

}  // namespace
}  // namespace sakanova::desktop
