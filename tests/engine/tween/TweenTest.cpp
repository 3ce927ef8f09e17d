// Tweens: one pass, back and forth with a pause at each end, loops, and what each kind moves.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "support/EngineFixture.h"

namespace sakanova::engine {
namespace {

// Twenty frames make one second, the playTime that Make sets, so a pass lasts 20 frames and frame
// 10 is its midpoint.
constexpr float kFrame = 0.05f;

class TweenTest : public ::testing::Test {
  protected:
    template <class T>
    T* Make() {
        GameObject* go = f.Make("Tweened");
        T* t = go->template AddComponent<T>();
        t->playTime = 1;
        return t;
    }
    void Frames(int n) { f.Frames(n, kFrame); }
    test::EngineFixture f;
};

TEST_F(TweenTest, ATweenWaitsDisabledUntilPlayedAndAOnceTweenStopsAtTheEnd) {
    auto* s = Make<TweenScale>();
    s->startScale = Vec3(0);
    s->endScale = Vec3(2);
    EXPECT_FALSE(s->enabled());
    s->Play();
    EXPECT_TRUE(s->enabled());
    EXPECT_FLOAT_EQ(s->transform()->localScale().x, 0) << "the start at once";
    Frames(10);
    EXPECT_NEAR(s->transform()->localScale().x, 1, 1e-4);
    Frames(11);
    // Frame 21 is one past the end, which leaves room for rounding in the summed time. The
    // tolerance is about one even step, 2 / 20 = 0.1.
    EXPECT_NEAR(s->transform()->localScale().x, 2, 0.11f);
    EXPECT_FALSE(s->enabled());
}

TEST_F(TweenTest, StartDelayHoldsTheStart) {
    auto* s = Make<TweenScale>();
    s->endScale = Vec3(1);
    s->startDelay = 0.5f;
    s->Play();
    // Nine frames are 0.45 s, inside the 0.5 s delay; the next twelve bring it to 1.05 s.
    // startScale is not set here, so the zero relies on its default.
    Frames(9);
    EXPECT_FLOAT_EQ(s->transform()->localScale().x, 0);
    Frames(12);
    EXPECT_GT(s->transform()->localScale().x, 0);
}

TEST_F(TweenTest, PingPongPausesAtEachEndAndComesBack) {
    auto* p = Make<TweenPosition>();
    p->startPosition = Vec3(0);
    p->endPosition = Vec3(10, 0, 0);
    p->tweenPlayType = TweenPlayType::PingPong;
    p->playDelay = 0.5f;
    p->Play();
    Frames(20);  // at the far end
    EXPECT_NEAR(p->transform()->localPosition().x, 10, 0.6f);
    EXPECT_TRUE(p->reverse);
    float atEnd = p->transform()->localPosition().x;
    // 0.45 s is still within the 0.5 s pause. The 15 frames after that leave about 0.7 s for the
    // way back, ample for the 2 units asked for.
    Frames(9);
    EXPECT_FLOAT_EQ(p->transform()->localPosition().x, atEnd) << "the pause at the end";
    Frames(15);
    EXPECT_LT(p->transform()->localPosition().x, atEnd - 2) << "on the way back";
    EXPECT_TRUE(p->enabled());
}

TEST_F(TweenTest, ALoopWithRandomPlayPausesAtMostThePlayDelayBeforeEachPass) {
    auto* s = Make<TweenScale>();
    s->endScale = Vec3(1);
    s->tweenPlayType = TweenPlayType::Loop;
    s->randPlay = true;
    s->playDelay = 1;
    s->Play();
    std::vector<float> pauses;
    for (int i = 0; i < 200; ++i) {
        float before = s->waitTime;
        Frames(1);
        // A pass and its pause take at most 2 s together, so 200 frames, or 10 s, are enough for
        // the three pauses required below.
        if (s->waitTime > before + 1e-6f) pauses.push_back(s->waitTime);  // a pass just ended
    }
    ASSERT_GE(pauses.size(), 3u);
    for (float p : pauses) {
        EXPECT_GE(p, 0);
        EXPECT_LE(p, 1);
    }
    EXPECT_NE(pauses[0], pauses[1]) << "drawn anew before each pass";
    EXPECT_TRUE(s->enabled());
}

TEST_F(TweenTest, RelativeRotationAndLiftStartFromWhereTheTargetStands) {
    auto* r = Make<TweenRotation>();
    r->transform()->SetLocalEulerAngles(Vec3(0, 30, 0));
    r->local = true;
    // Added to the 30 degrees the target already has: 30 + 60 = 90.
    r->endEulerAngle = Vec3(0, 60, 0);
    r->Play();
    Frames(21);
    EXPECT_NEAR(r->transform()->localEulerAngles().y, 90, 0.5f);

    auto* p = Make<TweenPosition>();
    p->transform()->SetLocalPosition(Vec3(3, 1, 4));
    p->local = true;
    p->startPosition = Vec3(0, 9, 9);  // only x counts, as a height
    p->endPosition = Vec3(2, 9, 9);
    p->Play();
    Frames(10);
    // Halfway from 0 to 2 is 1, added to the height of 1 the target started at. The 9s would show
    // up here if y or z were used.
    EXPECT_NEAR(p->transform()->localPosition().y, 2, 1e-3);
    EXPECT_FLOAT_EQ(p->transform()->localPosition().x, 3);
    EXPECT_FLOAT_EQ(p->transform()->localPosition().z, 4);
}

TEST_F(TweenTest, TheCurveShapesTheMotionAndIsNotClamped) {
    auto* s = Make<TweenScale>();
    s->startScale = Vec3(0);
    s->endScale = Vec3(1);
    s->animationCurve = AnimationCurve({{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}});
    s->Play();
    Frames(10);
    // Frame 10 is time 0.5, where the curve gives 1.5. With a range of 0 to 1 the scale equals the
    // curve's value; clamping would give 1.
    EXPECT_NEAR(s->transform()->localScale().x, 1.5f, 1e-3) << "overshoot kept";
}

}  // namespace
}  // namespace sakanova::engine
