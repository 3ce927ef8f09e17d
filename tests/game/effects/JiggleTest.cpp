/*
 * Steps a springy bone by hand, with a chosen time step, and compares the motion with the formula
 * worked out in the test. Each step pulls the last look point towards a rest target beside the
 * bone, adds a share of the previous motion and a constant pull, and turns the bone to the new
 * point.
 */
#include "game/effects/Jiggle.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

using engine::Vec3;

class JiggleTest : public ::testing::Test {
  protected:
    JiggleTest() {
        engine::Transform* body = f.Make("Body")->transform();
        engine::GameObject* go = f.Make("Bone", body);
        go->transform()->SetLocalEulerAngles(Vec3(-90, 0, 0));  // pointing up
        bone = go->AddComponent<Jiggle>();
        // Length, tension, inertia and gravity, in that order. With the bone pointing up, the
        // length of 0.5 puts the rest target at (0, 0.5, 0).
        bone->Initialize(0.5f, 12, 0.5f, Vec3(0, 15, 0));
    }
    test::EngineFixture f;
    Jiggle* bone = nullptr;
};

TEST_F(JiggleTest, InitialiseMakesTheRestPoseHelpersBesideTheBone) {
    engine::Transform* root = bone->m_targetRoot.Get();
    engine::Transform* target = bone->m_target.Get();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(root->gameObject()->name(), "TargetRoot");
    EXPECT_EQ(root->parent(), bone->transform()->parent());
    EXPECT_EQ(target->parent(), root);
    EXPECT_EQ(target->localPosition(), Vec3(0, 0, 0.5f));
    EXPECT_LT(glm::length(target->position() - Vec3(0, 0.5f, 0)), 1e-5f);
    EXPECT_EQ(bone->m_beforTargetWPos, target->position());
    EXPECT_EQ(bone->m_beforeInerciaVec, Vec3(0));
}

TEST_F(JiggleTest, AStepOfOneSecondOrMoreKeepsNoInertia) {
    struct Case {
        float dt;
        float inertiaShare;  // of the previous result carried into this one
    };
    // The share is 0.5 * (1 - dt), held at zero from one second on: 0.02 s gives 0.49 and 0.5 s
    // gives 0.25, while 2.5 s would otherwise give -0.75 and reverse the motion.
    for (Case c : {Case{1.0f, 0}, Case{2.5f, 0}, Case{0.5f, 0.25f}, Case{0.02f, 0.49f}}) {
        SCOPED_TRACE(c.dt);
        bone->Initialize(0.5f, 12, 0.5f, Vec3(0, 15, 0));
        const Vec3 carried(4, 0, 0);
        bone->m_beforeInerciaVec = carried;
        // Read before the update, which overwrites the last look point.
        Vec3 force = bone->m_target->position() - bone->m_beforTargetWPos;
        bone->JiggleBoneUpdate(Vec3(0, 0, 1), c.dt);
        Vec3 expected = force * 12.0f * c.dt + carried * c.inertiaShare + Vec3(0, 15, 0) * c.dt;
        EXPECT_LT(glm::length(bone->m_resultVec - expected), 1e-4f);
        EXPECT_EQ(bone->m_beforeInerciaVec, bone->m_resultVec);
    }
}

TEST_F(JiggleTest, TheBoneLooksAtThePointThatChasesItsTarget) {
    bone->m_beforeInerciaVec = Vec3(0);
    bone->m_beforTargetWPos = Vec3(1, 0.5f, 0);  // the look point was left behind to the side
    bone->JiggleBoneUpdate(Vec3(0, 0, 1), 0.02f);
    Vec3 toLook = glm::normalize(bone->m_lookWPos - bone->transform()->position());
    EXPECT_GT(glm::dot(bone->transform()->forward(), toLook), 0.9999f);
    EXPECT_EQ(bone->m_beforTargetWPos, bone->m_lookWPos);
}

TEST_F(JiggleTest, ALookPointOnTheBoneIsIgnored) {
    // Without tension, gravity or carried motion the new look point stays on the bone. The
    // direction to it has no length, so the bone must keep its rotation.
    bone->m_beforTargetWPos = bone->transform()->position();
    bone->m_tension = 0;
    bone->m_gravity = Vec3(0);
    engine::Quat before = bone->transform()->rotation();
    bone->JiggleBoneUpdate(Vec3(0, 0, 1), 0.02f);
    EXPECT_EQ(bone->transform()->rotation(), before);
}

}  // namespace
}  // namespace sakanova
