// The follow camera: sitting on its target, gliding to a new one, which requests a glide
// ignores, and the arrival notice that comes exactly once.
#include "game/characters/CameraFollow.h"

#include <gtest/gtest.h>

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

using engine::Vec3;

class FollowCamera : public ::testing::Test {
  protected:
    FollowCamera() {
        cam->cameraSpeed = 4;
        cam->direction = Vec3(0, 1, -1);
        cam->distance = 2;
        a = f.Make("A")->transform();
        b = f.Make("B")->transform();
        b->SetPosition(Vec3(10, 0, 0));
    }
    Vec3 Offset() const { return cam->direction * cam->distance; }
    Vec3 CamAt() const { return cam->transform()->position(); }

    test::EngineFixture f;
    CameraFollow* cam = CameraFollow::instance();
    engine::Transform* a = nullptr;
    engine::Transform* b = nullptr;
    int arrivals = 0;
    std::function<void()> Count() {
        return [this] { ++arrivals; };
    }
};

TEST_F(FollowCamera, StartsSwitchedOffWithACameraOfItsOwn) {
    EXPECT_FALSE(cam->enabled());
    EXPECT_NE(cam->GetComponent<engine::Camera>(), nullptr);
    engine::Quat turned = cam->transform()->rotation();
    f.Frames(3);
    EXPECT_EQ(cam->transform()->rotation(), turned);
}

TEST_F(FollowCamera, LockedItSitsOnTheMovingTargetAndNeverTurns) {
    engine::Quat rotation = cam->transform()->rotation();
    cam->FollowStart(a, true, true, nullptr);
    EXPECT_TRUE(cam->enabled());
    EXPECT_EQ(CamAt(), Offset());  // at once, before any frame
    for (int i = 1; i <= 5; ++i) {
        a->SetPosition(Vec3(static_cast<float>(i), 0, 0));
        f.Frames(1);
        EXPECT_EQ(CamAt(), a->position() + Offset());
    }
    EXPECT_EQ(cam->transform()->rotation(), rotation);
}

TEST_F(FollowCamera, AGlideRunsAtLeastAtCameraSpeedAndArrivesOnce) {
    struct Case {
        const char* what;
        Vec3 from;
        float speed;  // of the glide
    };
    // Far: the distance per second, so it takes about a second. Near: the slowest glide.
    for (Case c : {Case{"far", Vec3(10, 0, 0), 10}, Case{"near", Vec3(1, 0, 0), 4}}) {
        b->SetPosition(c.from);
        cam->FollowStart(b, true, true, nullptr);
        arrivals = 0;
        cam->FollowStart(a, false, false, Count());
        EXPECT_EQ(cam->cameraState, CameraState::Move) << c.what;
        EXPECT_FLOAT_EQ(cam->m_cameraSpeed, c.speed) << c.what;
        f.Frames(6);
        EXPECT_NEAR(glm::length(CamAt() - (c.from + Offset())), c.speed * 0.1f, 1e-3f) << c.what;
        f.Seconds(1.1);
        EXPECT_EQ(cam->cameraState, CameraState::Lock) << c.what;
        EXPECT_EQ(arrivals, 1) << c.what;
        EXPECT_EQ(CamAt(), a->position() + Offset()) << c.what;
        f.Seconds(1);
        EXPECT_EQ(arrivals, 1) << c.what << ": the notice comes once";
    }
}

TEST_F(FollowCamera, DuringAGlideOnlyAForcedRequestIsHeard) {
    cam->FollowStart(b, true, true, nullptr);
    int toA = 0, toB = 0;
    cam->FollowStart(a, false, false, [&] { ++toA; });
    float glideSpeed = cam->m_cameraSpeed;
    f.Frames(2);

    cam->FollowStart(b, false, false, [&] { ++toB; });  // not forced: ignored
    EXPECT_EQ(cam->Target(), a);
    EXPECT_EQ(cam->m_cameraSpeed, glideSpeed);
    cam->FollowStart(b, false, true, nullptr);  // not forced, even direct: ignored
    EXPECT_EQ(cam->Target(), a);

    cam->FollowStart(b, true, false, [&] { ++toB; });  // forced: replaces target, notice and speed
    EXPECT_EQ(cam->Target(), b);
    EXPECT_NE(cam->m_cameraSpeed, glideSpeed);
    f.Seconds(2);
    EXPECT_EQ(toA, 0);
    EXPECT_EQ(toB, 1);

    // Once locked, a request that is not forced is heard again.
    cam->FollowStart(a, false, false, [&] { ++toA; });
    EXPECT_EQ(cam->Target(), a);
    f.Seconds(2);
    EXPECT_EQ(toA, 1);
}

TEST_F(FollowCamera, AGlideAfterAMovingTargetArrivesOnlyWhenItCatchesUp) {
    cam->FollowStart(b, true, true, nullptr);
    cam->FollowStart(a, true, false, Count());  // 10 away: glides at 10 per second
    // The target runs away at the glide's own speed: the distance never shrinks.
    for (int i = 0; i < 180; ++i) {
        a->SetPosition(a->position() + Vec3(-10.0f / 60.0f, 0, 0));
        f.Frames(1);
        Vec3 gap = a->position() + Offset() - CamAt();
        ASSERT_GE(glm::dot(gap, gap), 0.1f) << "frame " << i;
    }
    EXPECT_EQ(arrivals, 0);
    EXPECT_EQ(cam->cameraState, CameraState::Move);
    f.Seconds(3);  // it stops; the glide catches up
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(cam->cameraState, CameraState::Lock);
}

TEST_F(FollowCamera, TheArrivalNoticeMayStartTheNextGlide) {
    // As the hire animation does: glide to the worker, then back to the boss with a notice.
    cam->FollowStart(a, true, true, nullptr);
    int back = 0;
    cam->FollowStart(b, true, false, [&] { cam->FollowStart(a, true, false, [&] { ++back; }); });
    f.Seconds(2);
    EXPECT_EQ(cam->Target(), a);
    f.Seconds(2);
    EXPECT_EQ(back, 1);
}

TEST_F(FollowCamera, FollowEndStopsAndAVanishedTargetDoesNotBlockLaterGlides) {
    cam->FollowStart(a, true, true, nullptr);
    cam->FollowEnd();
    EXPECT_EQ(cam->Target(), nullptr);
    EXPECT_FALSE(cam->enabled());
    Vec3 at = CamAt();
    a->SetPosition(Vec3(5, 0, 5));
    f.Frames(3);
    EXPECT_EQ(CamAt(), at);

    // A glide whose target is destroyed half-way is over: the next request is heard.
    cam->FollowStart(b, true, false, Count());
    f.Frames(2);
    f.engine.scene().DestroyImmediate(b->gameObject());
    f.Frames(2);
    EXPECT_EQ(arrivals, 0);
    cam->FollowStart(a, false, false, Count());
    EXPECT_EQ(cam->Target(), a);
    f.Seconds(2);
    EXPECT_EQ(arrivals, 1);
}

}  // namespace
}  // namespace sakanova
