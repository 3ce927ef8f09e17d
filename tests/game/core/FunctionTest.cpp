/*
 * Checks the helpers of Function against tables of inputs and expected results: money text,
 * angles, Bezier points, canvas positions and enumeration names. The money cases are parameters,
 * so each amount is reported as a test of its own, while the other tables are looped over inside
 * one test. Projection alone needs a fixture, because it works on a camera that lives in a scene.
 * Computed floats are compared within a tolerance, and the range check on angles is exact.
 */
#include "game/core/Function.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/scene/Scene.h"

namespace sakanova {

// A small enumeration of this test's own, named once like the table enumerations.
#define SAKANOVA_TEST_FRUITS(X) \
    X(Apple, 0)                 \
    X(Banana, 1)                \
    X(Cherry, 7)
// The values are 0, 1 and 7, so a lookup that took the place in the list for the value would give
// 2 for Cherry and fail.
SAKANOVA_ENUM(Fruit, int, SAKANOVA_TEST_FRUITS);

namespace {

using engine::Vec2;
using engine::Vec3;

// ---------------------------------------------------------------------------------------------
// Money text

struct MoneyCase {
    int64_t money;
    const char* text;
};

class MoneyStringTest : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyStringTest, ShowsTheLeadingDigitsWithTheUnitCutNeverRounded) {
    EXPECT_EQ(Function::GetMoneyString(GetParam().money), GetParam().text) << GetParam().money;
}

// Negative amounts stay plain however large they are. The lowest int64_t has no positive
// counterpart, so code that negated the amount first would overflow on it.
INSTANTIATE_TEST_SUITE_P(
    BelowAThousandAndNotPositive, MoneyStringTest,
    ::testing::Values(MoneyCase{0, "0"}, MoneyCase{1, "1"}, MoneyCase{999, "999"}, MoneyCase{-1, "-1"},
                      MoneyCase{-999, "-999"}, MoneyCase{-1000, "-1000"}, MoneyCase{-1234567, "-1234567"},
                      MoneyCase{std::numeric_limits<int64_t>::min(), "-9223372036854775808"}));

// The format changes between 99999 and 100000, where the second decimal goes: 99.99k, then 100.0k.
INSTANTIATE_TEST_SUITE_P(Thousands, MoneyStringTest,
                         ::testing::Values(MoneyCase{1000, "1.00k"}, MoneyCase{1005, "1.00k"},
                                           MoneyCase{1050, "1.05k"}, MoneyCase{1200, "1.20k"},
                                           MoneyCase{1999, "1.99k"}, MoneyCase{9999, "9.99k"},
                                           MoneyCase{10000, "10.00k"}, MoneyCase{12345, "12.34k"},
                                           MoneyCase{99999, "99.99k"}, MoneyCase{100000, "100.0k"},
                                           MoneyCase{123456, "123.4k"}, MoneyCase{999999, "999.9k"}));

// Each unit is tried at its first amount and at or near its last, as a wrong limit shows there:
// 999999999 is still 999.9M, one more is 1.00B.
INSTANTIATE_TEST_SUITE_P(
    MillionsAndUp, MoneyStringTest,
    ::testing::Values(MoneyCase{1000000, "1.00M"}, MoneyCase{1234567, "1.23M"}, MoneyCase{99999999, "99.99M"},
                      MoneyCase{100000000, "100.0M"}, MoneyCase{999999999, "999.9M"},
                      MoneyCase{1000000000, "1.00B"}, MoneyCase{12345678901, "12.34B"},
                      MoneyCase{999999999999, "999.9B"}, MoneyCase{1000000000000, "1.00T"},
                      MoneyCase{45678901234567, "45.67T"}, MoneyCase{999999999999999, "999.9T"}));

// T is the last unit and ends at fifteen digits; from there the whole number is shown, up to the
// largest int64_t.
INSTANTIATE_TEST_SUITE_P(SixteenDigitsAndMoreArePlain, MoneyStringTest,
                         ::testing::Values(MoneyCase{1000000000000000, "1000000000000000"},
                                           MoneyCase{std::numeric_limits<int64_t>::max(),
                                                     "9223372036854775807"}));

// ---------------------------------------------------------------------------------------------
// Angles

struct Angle2Case {
    Vec2 from, to;
    float degrees;
};

TEST(FunctionGetAngle, PlaneAngleIsMeasuredFromFromToToAndRaisedIntoZeroTo360) {
    // Turning from +x to +y counts as positive, so that pair gives 90 and the reverse gives -90,
    // raised to 270. Lengths do not matter, except that a zero vector has no direction and gives
    // 0.
    const Angle2Case cases[] = {
        {{1, 0}, {0, 1}, 90},
        {{0, 1}, {1, 0}, 270},
        {{1, 0}, {1, 0}, 0},
        {{1, 0}, {-1, 0}, 180},
        {{1, 0}, {1, 1}, 45},
        {{1, 0}, {1, -1}, 315},
        {{-1, 0}, {0, -1}, 90},
        {{0, -1}, {-1, 0}, 270},
        {{2, 0}, {0, 5}, 90},
        {{0, 0}, {1, 0}, 0},
        {{1, 0}, {0, 0}, 0},
        {{0, 0}, {0, 0}, 0},
        // Lengths whose product is below 1e-15 count as zero even though a direction exists.
        {{1e-8f, 0}, {0, 1e-8f}, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Function::GetAngle(c.from, c.to), c.degrees, 1e-3f)
            << "(" << c.from.x << "," << c.from.y << ") to (" << c.to.x << "," << c.to.y << ")";
}

// The axis decides the sign: from +z to +x is 90 about +y, and about -y it is -90, raised to 270.
TEST(FunctionGetAngle, SignedAngleAboutAnAxisIsRaisedIntoZeroTo360) {
    struct Case {
        Vec3 from, to, axis;
        float degrees;
    } cases[] = {
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 90},   {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 270},
        {{0, 0, 1}, {1, 0, 0}, {0, -1, 0}, 270}, {{0, 0, 1}, {0, 0, -1}, {0, 1, 0}, 180},
        {{0, 0, 1}, {0, 0, 3}, {0, 1, 0}, 0},    {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0},
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 90},   {{0, 0, 1}, {1, 0, 1}, {0, 1, 0}, 45},
    };
    for (const auto& c : cases) EXPECT_NEAR(Function::GetAngle(c.from, c.to, c.axis), c.degrees, 1e-3f);
}

// The angle runs like a compass bearing, with 0 along +y and 90 along +x, so x and y are not in
// the usual atan2 order. For (-1, -1) the signed angle is -135, raised to 225.
TEST(FunctionGetAngle, AngleOfXAndYTurnsFromPlusYTowardsPlusX) {
    struct Case {
        float x, y, degrees;
    } cases[] = {
        {0, 1, 0}, {1, 0, 90}, {0, -1, 180}, {-1, 0, 270}, {1, 1, 45}, {-1, 1, 315}, {-1, -1, 225}, {0, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Function::GetAngle(c.x, c.y), c.degrees, 1e-3f) << c.x << "," << c.y;
}

// Every overload promises [0, 360): a hair below zero must not come back as 360.
TEST(FunctionGetAngle, AHairBelowZeroStaysBelow360) {
    // This is about -0.0000057 degrees. Floats just below 360 lie about 0.00003 apart, so simply
    // adding 360 rounds to 360 itself, which is outside the range.
    const float tiny = 1e-7f;
    float a = Function::GetAngle(-tiny, 1.0f);
    float b = Function::GetAngle(Vec2(1, 0), Vec2(1, -tiny));
    float c = Function::GetAngle(Vec3(1, 0, 0), Vec3(1, 0, tiny), Vec3(0, 1, 0));
    for (float v : {a, b, c}) {
        EXPECT_GE(v, 0.0f);
        EXPECT_LT(v, 360.0f);
    }
}

// ---------------------------------------------------------------------------------------------
// Bezier

TEST(FunctionGetBezier, PassesThroughTheEndsAndClampsTheRatio) {
    // No two of the points are alike, so a swapped weight shows up. At 0.5 the weights are 1, 3, 3
    // and 1 over 8, which gives (4, 3, 0.25).
    const Vec3 p1(0, 0, 0), p2(0, 4, 0), p3(8, 4, 0), p4(8, 0, 2);
    struct Case {
        float ratio;
        Vec3 expected;
    } cases[] = {
        {0, p1},
        {1, p4},
        {-3, p1},
        {7, p4},
        {0.5f, (p1 + 3.0f * p2 + 3.0f * p3 + p4) / 8.0f},
        // (1-t)^3 p1 + 3(1-t)^2 t p2 + 3(1-t) t^2 p3 + t^3 p4 at t = 0.25
        {0.25f, 0.421875f * p1 + 0.421875f * p2 + 0.140625f * p3 + 0.015625f * p4},
    };
    for (const auto& c : cases) {
        Vec3 got = Function::GetBezier(p1, p2, p3, p4, c.ratio);
        EXPECT_LT(glm::length(got - c.expected), 1e-4f) << "ratio " << c.ratio;
    }
}

// ---------------------------------------------------------------------------------------------
// Canvas projection

class WorldToUISpaceTest : public ::testing::Test {
  protected:
    // Canvas, screen and camera share one size, so no scaling or difference in aspect enters the
    // results. The camera keeps its default pose at the origin, looking along +z.
    WorldToUISpaceTest() {
        camera = scene.CreateObject("Camera")->AddComponent<engine::Camera>();
        canvas.size = Vec2(720, 1280);
        canvas.screenSize = Vec2(720, 1280);
        camera->pixelSize = canvas.screenSize;
    }
    Vec2 At(const Vec3& w) { return Function::WorldToUISpace(*camera, canvas, w); }
    engine::Scene scene;
    engine::Camera* camera;
    engine::Canvas canvas;
};

TEST_F(WorldToUISpaceTest, APointInFrontLandsWhereTheCameraSeesIt) {
    EXPECT_LT(glm::length(At(Vec3(0, 0, 10))), 1e-3f) << "straight ahead is the centre of the canvas";
    EXPECT_GT(At(Vec3(2, 0, 10)).x, 0);
    EXPECT_LT(At(Vec3(-2, 0, 10)).x, 0);
    EXPECT_GT(At(Vec3(0, 2, 10)).y, 0);
    // Farther points at the same side offset sit closer to the centre.
    EXPECT_GT(At(Vec3(2, 0, 5)).x, At(Vec3(2, 0, 20)).x);
}

// Dividing by a negative depth would mirror the point: 3 / -5 puts one on the right to the left.
// On the camera plane the depth is zero and the division has no finite result. Only the side is
// checked, not the distance.
TEST_F(WorldToUISpaceTest, APointBehindTheCameraIsFiniteAndOnTheSideItLiesOn) {
    struct Case {
        const char* what;
        Vec3 world;
        int xSign, ySign;  // 0: near the centre line
    } cases[] = {
        {"exactly behind", {0, 0, -5}, 0, 0},
        {"behind and right", {3, 0, -5}, 1, 0},
        {"behind and left", {-3, 0, -5}, -1, 0},
        {"behind and above", {0, 3, -5}, 0, 1},
        {"behind and below-left", {-1, -2, -50}, -1, -1},
        {"on the camera plane, right", {4, 0, 0}, 1, 0},
        {"at the camera itself", {0, 0, 0}, 0, 0},
    };
    for (const auto& c : cases) {
        Vec2 p = At(c.world);
        // This has to come before the signs, because NaN fails both comparisons in the lambda and
        // would pass for -1.
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << c.what;
        auto sign = [](float v) { return std::fabs(v) < 1e-3f ? 0 : (v > 0 ? 1 : -1); };
        EXPECT_EQ(sign(p.x), c.xSign) << c.what << " x=" << p.x;
        EXPECT_EQ(sign(p.y), c.ySign) << c.what << " y=" << p.y;
    }
}

TEST_F(WorldToUISpaceTest, ATurnedCameraProjectsBehindPointsOnTheirOwnSide) {
    camera->transform()->SetPosition(Vec3(10, 5, 0));
    camera->transform()->SetEulerAngles(Vec3(0, 90, 0));  // looking along +x; its right is -z
    // Seen from the camera this point is 10 behind and 3 to the right at the same height, so x
    // must stay positive.
    Vec2 right = At(Vec3(0, 5, -3));                      // behind the camera, on its right
    Vec2 left = At(Vec3(0, 5, 3));
    EXPECT_GT(right.x, 0);
    EXPECT_LT(left.x, 0);
}

TEST(FunctionScreenToUISpace, MapsTheScreenOntoACentredCanvas) {
    // The canvas is half the screen in both directions and has its origin in the middle: (750,
    // 500) is (250, -500) from the screen's centre, halved to (125, -250).
    engine::Canvas canvas;
    canvas.screenSize = Vec2(1000, 2000);
    canvas.size = Vec2(500, 1000);
    struct Case {
        Vec2 screen, ui;
    } cases[] = {
        {{500, 1000}, {0, 0}}, {{0, 0}, {-250, -500}}, {{1000, 2000}, {250, 500}}, {{750, 500}, {125, -250}}};
    for (const auto& c : cases) {
        Vec2 got = Function::ScreenToUISpace(canvas, c.screen);
        EXPECT_LT(glm::length(got - c.ui), 1e-3f) << c.screen.x << "," << c.screen.y;
    }
}

// ---------------------------------------------------------------------------------------------
// Enumeration names

TEST(FunctionGetEnumType, FindsExactNamesAndNothingElse) {
    EXPECT_EQ(Function::GetEnumType<Fruit>("Apple"), Fruit::Apple);
    EXPECT_EQ(Function::GetEnumType<Fruit>("Cherry"), Fruit::Cherry);
    // The match is exact: case, spaces, a number as text and a carriage return left at the end of
    // a line all make the name unknown.
    for (const char* unknown : {"Durian", "apple", "APPLE", " Apple", "Apple ", "", "0", "Cherry\r"})
        EXPECT_EQ(Function::GetEnumType<Fruit>(unknown), std::nullopt) << "'" << unknown << "'";
    EXPECT_STREQ(Function::GetEnumName(Fruit::Banana), "Banana");
    // A value without a name gives an empty string and not a null pointer, so callers can print it
    // as it is.
    EXPECT_STREQ(Function::GetEnumName(static_cast<Fruit>(42)), "");
}

}  // namespace
}  // namespace sakanova
