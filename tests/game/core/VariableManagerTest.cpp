/*
 * Checks the tuning values of the variable manager: the shape of its fallback curves, the pay
 * ratio read from a curve, and the random timings. The fixture builds a bare engine with
 * preferences in memory and a fixed clock, and takes the manager from it without starting a game.
 * The timings draw from the engine's random generator, which is why reseeding the engine replays
 * them.
 */
#include "game/core/VariableManager.h"

#include <gtest/gtest.h>

#include "engine/prefs/MemoryPrefsStore.h"

namespace sakanova {
namespace {

class VariableManagerTest : public ::testing::Test {
  protected:
    VariableManagerTest()
        : engine(engine::EngineConfig{}, std::make_unique<engine::MemoryPrefsStore>(),
                 std::make_unique<engine::FixedClock>()) {
        // Fetched in the body, when the engine member is already built. The pointer is not owned.
        vm = VariableManager::instance();
    }
    engine::Engine engine;
    VariableManager* vm = nullptr;
};

// The curves have no game-wide defaults; the fallbacks only have to behave like the real ones
// at their ends, which is what the gameplay relies on.
TEST_F(VariableManagerTest, FallbackCurvesHaveTheEndsGameplayReliesOn) {
    struct Case {
        const char* what;
        const engine::AnimationCurve* curve;
        float atStart, atEnd;
    } cases[] = {
        // A flight reads it at 2t rising and 2(1 - t) falling: 0 at take-off and landing, 1 mid-flight.
        {"a flying item leaves and lands at cruise height and peaks halfway", &vm->FishFlyAnimationCurve, 0,
         1},
        {"the money take grows from its low end to its high end", &vm->MoneyPickupAnimationCurve, 0, 1},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.curve->Evaluate(0), c.atStart, 1e-5f) << c.what;
        EXPECT_NEAR(c.curve->Evaluate(1), c.atEnd, 1e-5f) << c.what;
    }
    // A straight line would give exactly 0.5 here. A flight reads this point at t = 0.25 and again
    // at t = 0.75, so the item is above half its peak at both.
    EXPECT_GT(vm->FishFlyAnimationCurve.Evaluate(0.5f), 0.5f)
        << "the arc rises quickly and eases into its peak";
    EXPECT_GT(vm->InteractionPayMoneyCurve.Evaluate(0), 0) << "paying must move money from the first tick";
}

TEST_F(VariableManagerTest, PayRatioReadsTheCurveOverTheMaxPayTime) {
    // The time is divided by the maximum before the curve is read: 2 of 4 seconds reads the
    // middle, 0.1 + 0.5 * 0.4 = 0.3. Ten seconds lies beyond the end and holds the last value,
    // 0.5.
    vm->InteractionPayMoneyCurve = engine::AnimationCurve::Linear(0, 0.1f, 1, 0.5f);
    vm->InteractionPayMoneyCurveMaxTime = 4;
    struct Case {
        float time, ratio;
    } cases[] = {{0, 0.1f}, {2, 0.3f}, {4, 0.5f}, {10, 0.5f}};
    for (const auto& c : cases) EXPECT_NEAR(vm->GetPayMoneyRatio(c.time), c.ratio, 1e-5f) << c.time;
    vm->InteractionPayMoneyCurveMaxTime = 0;  // a broken scene value must not divide by zero
    EXPECT_TRUE(std::isfinite(vm->GetPayMoneyRatio(1)));
}

TEST_F(VariableManagerTest, RandomTimingsStayInsideTheirRangesAndSpanThem) {
    struct Case {
        const char* what;
        float (VariableManager::*draw)() const;
        float lo, hi;
    } cases[] = {
        {"ship", &VariableManager::GetRandomShipGenerateTime, 15, 30},
        {"buffet wait 1", &VariableManager::GetRandomBuffetWaitFoodTime01, 2, 5},
        {"buffet wait 2", &VariableManager::GetRandomBuffetWaitFoodTime02, 5, 15},
    };
    for (const auto& c : cases) {
        // Both start far outside the ranges, so the first draw replaces them.
        float mn = 1e9f, mx = -1e9f;
        for (int i = 0; i < 2000; ++i) {
            float v = (vm->*c.draw)();
            ASSERT_GE(v, c.lo) << c.what;
            ASSERT_LE(v, c.hi) << c.what;
            mn = std::min(mn, v);
            mx = std::max(mx, v);
        }
        // The outer five percent at both ends must be hit. For the ship that means a draw below
        // 15.75 and one above 29.25, which 2000 even draws practically cannot miss.
        float span = c.hi - c.lo;
        EXPECT_LT(mn, c.lo + 0.05f * span) << c.what << ": never drew near the low end";
        EXPECT_GT(mx, c.hi - 0.05f * span) << c.what << ": never drew near the high end";
    }
}

TEST_F(VariableManagerTest, RandomTimingsReplayFromTheSeed) {
    std::vector<float> first;
    for (int i = 0; i < 5; ++i) first.push_back(vm->GetRandomShipGenerateTime());
    // Setting the same seed again rewinds the generator to its beginning. The first five draws
    // match only if nothing else drew from it before them, so the fixture must not use random
    // numbers.
    engine.random().Seed(engine.random().seed());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(vm->GetRandomShipGenerateTime(), first[i]);
}

}  // namespace
}  // namespace sakanova
