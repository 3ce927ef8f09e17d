// The edge-clamped indicator: over its target while the target is on screen, at the padded
// screen edge turned towards it when not, and the bob along the way it points; placed from a
// canvas point and through a camera.
#include "game/ui/UIIndicator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

using engine::Vec2;

class Indicator : public ::testing::Test {
  protected:
    Indicator() {
        indicator = f.Make("Arrow")->AddComponent<UIIndicator>();
        indicator->sizeDelta = Vec2(720, 1280);  // half sizes 360 × 640
        indicator->border = engine::Vec4(40, 40, 110, 60);
        indicator->padding = engine::Vec4(56, 56, 150, 80);
        indicator->offset = 60;
        indicator->maxTweenValue = 0;
    }
    test::EngineFixture f;
    UIIndicator* indicator = nullptr;
};

TEST_F(Indicator, StandsOverAnOnScreenTargetAndAtThePaddedEdgeTurnedTowardsAnOffScreenOne) {
    struct Case {
        const char* what;
        Vec2 target;
        bool offScreen;
        Vec2 placed;
        float angle;  // degrees counter-clockwise from pointing straight down
    } cases[] = {
        {"in the middle", {0, 0}, false, {0, 60}, 0},
        {"on the left border line counts as on screen", {-320, 0}, false, {-320, 60}, 0},
        {"on the right border line", {320, 0}, false, {320, 60}, 0},
        {"on the top border line", {0, 530}, false, {0, 590}, 0},
        {"on the bottom border line", {0, -580}, false, {0, -520}, 0},
        {"just past the left border", {-320.5f, 0}, true, {-304, 0}, 270},
        {"far right", {1000, 0}, true, {304, 0}, 90},
        {"far above", {0, 2000}, true, {0, 490}, 180},
        {"far below", {0, -2000}, true, {0, -560}, 0},
        {"right and above: the corner, turned up and right", {1000, 2000}, true, {304, 490}, 155.25f},
        {"sideways only: the height stays the target's", {-900, 300}, true, {-304, 300}, 270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        indicator->Place(c.target);
        EXPECT_EQ(indicator->OffScreen(), c.offScreen);
        EXPECT_NEAR(indicator->CanvasPosition().x, c.placed.x, 0.01f);
        EXPECT_NEAR(indicator->CanvasPosition().y, c.placed.y, 0.01f);
        EXPECT_NEAR(indicator->Rotation(), c.angle, 0.05f);
        if (c.offScreen) {
            // The arrow's point (against its up) faces the target from the edge.
            Vec2 toTarget = c.target - indicator->CanvasPosition();
            Vec2 pointing = -indicator->RotateUp();
            EXPECT_GT(pointing.x * toTarget.x + pointing.y * toTarget.y,
                      0.999f * std::hypot(toTarget.x, toTarget.y));
        }
    }
}

TEST_F(Indicator, AnIndicatorThatIsNotInnerStaysPutOnScreenButStillGoesToTheEdge) {
    indicator->inner = false;
    indicator->Place(Vec2(1000, 0));
    EXPECT_NEAR(indicator->CanvasPosition().x, 304, 0.01f);
    indicator->Place(Vec2(-100, 100));
    EXPECT_FALSE(indicator->OffScreen());
    EXPECT_NEAR(indicator->CanvasPosition().x, 304, 0.01f) << "not moved while its target is on screen";
}

TEST_F(Indicator, FollowsItsTargetThroughTheCameraAndBobsAlongItsDirection) {
    auto* camera = f.Make("Camera")->AddComponent<engine::Camera>();
    camera->transform()->SetPosition(engine::Vec3(0, 0, -10));  // looking along +Z at the origin
    engine::GameObject* target = f.Make("Target");
    indicator->maxTweenValue = 16;
    indicator->tweenTime = 0.8f;
    indicator->Initialize(target->transform());
    EXPECT_EQ(indicator->sizeDelta, Vec2(720, 1280)) << "the canvas size is recorded";
    EXPECT_FALSE(indicator->OffScreen());
    EXPECT_NEAR(indicator->CanvasPosition().x, 0, 0.5f);

    // Half a bob period later the bob is at its height, over the target.
    f.Seconds(0.4);
    EXPECT_NEAR(indicator->tweenFloat, 16, 0.5f);
    EXPECT_NEAR(indicator->CanvasPosition().y, 60 + 16, 0.6f);
    // A full period: back down.
    f.Seconds(0.4);
    EXPECT_NEAR(indicator->tweenFloat, 0, 0.5f);

    // Far to the right of the view: at the right edge, pointing right, bobbing inwards.
    target->transform()->SetPosition(engine::Vec3(100, 0, 0));
    f.Seconds(0.4);
    EXPECT_TRUE(indicator->OffScreen());
    EXPECT_NEAR(indicator->Rotation(), 90, 0.5f);
    EXPECT_NEAR(indicator->CanvasPosition().x, 304 - 16, 0.6f) << "bobbed back from the edge";

    // Behind the camera it is still shown at an edge, never lost.
    target->transform()->SetPosition(engine::Vec3(3, 0, -30));
    f.Frames(1);
    EXPECT_TRUE(indicator->OffScreen());
    EXPECT_LE(std::abs(indicator->CanvasPosition().x), 360);
    EXPECT_LE(std::abs(indicator->CanvasPosition().y), 640);
}

}  // namespace
}  // namespace sakanova
