// The option popup's hidden gesture: the taps in order within five seconds, and what breaks it.
#include <gtest/gtest.h>

#include <vector>

#include "game/ui/DeveloperGesture.h"

namespace sakanova {
namespace {

constexpr int L = DeveloperGesture::TopLeft, R = DeveloperGesture::TopRight;

struct Tap {
    int area;
    float time;
};
struct Case {
    const char* name;
    std::vector<Tap> taps;
    bool completes;  // the last tap completes the sequence
};

class Gesture : public ::testing::TestWithParam<Case> {};

TEST_P(Gesture, CompletesOnlyInOrderAndInTime) {
    DeveloperGesture g;
    const Case& c = GetParam();
    for (size_t i = 0; i + 1 < c.taps.size(); ++i)
        ASSERT_FALSE(g.Tap(c.taps[i].area, c.taps[i].time)) << "tap " << i << " completed early";
    EXPECT_EQ(g.Tap(c.taps.back().area, c.taps.back().time), c.completes);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, Gesture,
    ::testing::Values(
        Case{"InOrder", {{L, 0}, {R, 0.5f}, {L, 1}, {L, 1.5f}, {R, 2}}, true},
        Case{"JustWithinFiveSeconds", {{L, 10}, {R, 11}, {L, 12}, {L, 13}, {R, 15}}, true},
        Case{"TooSlow", {{L, 0}, {R, 1}, {L, 2}, {L, 3}, {R, 5.1f}}, false},
        Case{"WrongTapStartsOver", {{L, 0}, {R, 0.2f}, {R, 0.4f}, {L, 0.6f}, {L, 0.8f}, {R, 1}}, false},
        // A wrong left tap counts as the first of a new sequence.
        Case{"WrongTapThatStartsAnew", {{L, 0}, {L, 0.2f}, {R, 0.4f}, {L, 0.6f}, {L, 0.8f}, {R, 1}}, true},
        Case{
            "SlowStartRestartsFromTheLateTap", {{L, 0}, {L, 6}, {R, 6.5f}, {L, 7}, {L, 7.5f}, {R, 8}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GestureReset, OpeningThePopupForgetsTheTapsSoFarAndTheSequenceRepeats) {
    DeveloperGesture g;
    g.Tap(L, 0);
    g.Tap(R, 0.1f);
    g.Reset();
    EXPECT_EQ(g.Progress(), 0);
    for (float t : {1.0f, 11.0f}) {  // twice: on, then off again
        g.Tap(L, t);
        g.Tap(R, t + 0.1f);
        g.Tap(L, t + 0.2f);
        g.Tap(L, t + 0.3f);
        EXPECT_TRUE(g.Tap(R, t + 0.4f));
    }
}

}  // namespace
}  // namespace sakanova
