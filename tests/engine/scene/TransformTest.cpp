/*
 * Checks a transform's position, rotation and scale when objects are nested, re-parented, turned
 * towards a target and read through cached world values. Small hierarchies are built in a real
 * scene, one thing is changed, and the resulting pose is compared through Near and SameRotation,
 * which allow for float rounding. Several tests read the world pose before the change too: this
 * gives the value to compare with and fills the cache, so a change that failed to reach the cache
 * would show as an old result.
 */
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"

namespace sakanova::engine {
namespace {

constexpr float kEps = 1e-4f;

::testing::AssertionResult Near(const Vec3& a, const Vec3& b, float eps = kEps) {
    if (glm::length(a - b) <= eps) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x
                                         << ", " << b.y << ", " << b.z << ")";
}

// Two rotations are the same when they turn every axis the same way (q and -q included).
::testing::AssertionResult SameRotation(const Quat& a, const Quat& b) {
    // Three perpendicular axes are enough: a rotation is linear, so two rotations that agree on
    // these agree on every vector.
    for (const Vec3& axis : {kForward, kUp, kRight})
        if (glm::length(a * axis - b * axis) > kEps)
            return ::testing::AssertionFailure()
                   << "rotations differ on axis (" << axis.x << ", " << axis.y << ", " << axis.z << ")";
    return ::testing::AssertionSuccess();
}

struct Pose {
    Vec3 position;
    Vec3 euler;
    // One number for all three axes. A non-uniform scale above a rotated child gives a shear,
    // which no local position, rotation and scale can cancel, so keeping the world pose has an
    // exact answer only with uniform scales.
    float scale;
};

void Place(Transform* t, const Pose& p) {
    t->SetLocalPosition(p.position);
    t->SetLocalEulerAngles(p.euler);
    t->SetLocalScale(Vec3(p.scale));
}

// ---------------------------------------------------------------------------------------------
// Re-parenting

struct ReparentCase {
    const char* name;
    Pose oldParent;
    Pose newParent;
    Pose child;  // local to the old parent
};

// Worked for the second case: the child is at (1, 0, 4) in the world and the new parent at (5, 0,
// 0), yawed 90 with scale 2. The offset (-4, 0, 4) turned back by 90 is (-4, 0, -4), and halved it
// is (-2, 0, -2), the local position the child must get; its local scale becomes 0.5.
const ReparentCase kReparentCases[] = {
    {"from the root to a moved parent",
     {{0, 0, 0}, {0, 0, 0}, 1},
     {{3, 1, -2}, {0, 0, 0}, 1},
     {{1, 2, 3}, {0, 0, 0}, 1}},
    {"to a yawed and scaled parent",
     {{0, 0, 0}, {0, 0, 0}, 1},
     {{5, 0, 0}, {0, 90, 0}, 2},
     {{1, 0, 4}, {0, 30, 0}, 1}},
    {"between two rotated parents",
     {{-4, 2, 1}, {30, 45, 10}, 1.5f},
     {{2, 0, 7}, {-20, 200, 5}, 0.5f},
     {{1, -1, 2}, {10, 20, 30}, 2}},
    {"to a pitched parent",
     {{0, 0, 0}, {0, 0, 0}, 1},
     {{0, 3, 0}, {90, 0, 0}, 1},
     {{0, 0, 5}, {0, 0, 45}, 3}},
};

class ReparentTest : public ::testing::TestWithParam<ReparentCase> {
  protected:
    Scene scene;
};

TEST_P(ReparentTest, KeepingTheWorldPoseLeavesPositionRotationAndScaleWhereTheyWere) {
    const auto& c = GetParam();
    Transform* oldParent = scene.CreateObject("old")->transform();
    Transform* newParent = scene.CreateObject("new")->transform();
    Transform* child = scene.CreateObject("child", oldParent)->transform();
    Place(oldParent, c.oldParent);
    Place(newParent, c.newParent);
    Place(child, c.child);
    Vec3 pos = child->position();
    Quat rot = child->rotation();
    Vec3 scale = child->lossyScale();

    child->SetParent(newParent, true);

    EXPECT_EQ(child->parent(), newParent);
    EXPECT_TRUE(Near(child->position(), pos));
    EXPECT_TRUE(SameRotation(child->rotation(), rot));
    EXPECT_TRUE(Near(child->lossyScale(), scale));
    // It now moves with its new parent, not the old one.
    oldParent->Translate(Vec3(100, 0, 0));
    EXPECT_TRUE(Near(child->position(), pos));
    newParent->Translate(Vec3(0, 10, 0));
    // Translate moves the new parent, itself a root, along world axes, so the child shifts by
    // exactly (0, 10, 0) whatever the parent's rotation and scale: the 0.5 of the third case does
    // not make it 5.
    EXPECT_TRUE(Near(child->position(), pos + Vec3(0, 10, 0)));
}

TEST_P(ReparentTest, NotKeepingTheWorldPoseKeepsTheLocalValues) {
    const auto& c = GetParam();
    Transform* oldParent = scene.CreateObject("old")->transform();
    Transform* newParent = scene.CreateObject("new")->transform();
    Transform* child = scene.CreateObject("child", oldParent)->transform();
    Place(oldParent, c.oldParent);
    Place(newParent, c.newParent);
    Place(child, c.child);
    Vec3 localPos = child->localPosition();
    Quat localRot = child->localRotation();
    (void)child->position();  // fill the world cache under the old parent

    // Here the world pose is allowed to jump. In the first case the local (1, 2, 3) stays, and the
    // world position goes from (1, 2, 3) to (4, 3, 1).
    child->SetParent(newParent, false);

    EXPECT_TRUE(Near(child->localPosition(), localPos));
    EXPECT_TRUE(SameRotation(child->localRotation(), localRot));
    EXPECT_TRUE(Near(child->localScale(), Vec3(c.child.scale)));
    EXPECT_TRUE(Near(child->position(), newParent->TransformPoint(localPos)));
    // The parent's rotation stands on the left because the local rotation is applied first;
    // rotations about different axes do not commute, so the order matters.
    EXPECT_TRUE(SameRotation(child->rotation(), newParent->rotation() * localRot));
    EXPECT_TRUE(Near(child->lossyScale(), Vec3(c.newParent.scale * c.child.scale)));
}

TEST_P(ReparentTest, DetachingToTheRootKeepsTheWorldPoseAndListsTheObjectAsARoot) {
    const auto& c = GetParam();
    Transform* parent = scene.CreateObject("parent")->transform();
    GameObject* childObj = scene.CreateObject("child", parent);
    Transform* child = childObj->transform();
    Place(parent, c.newParent);
    Place(child, c.child);
    Vec3 pos = child->position();
    Quat rot = child->rotation();
    Vec3 scale = child->lossyScale();

    // With no parent above it, a transform's local values are its world values, so the checks
    // below compare the local getters with the world pose read before.
    child->SetParent(nullptr, true);

    EXPECT_EQ(parent->childCount(), 0);
    EXPECT_TRUE(Near(child->localPosition(), pos));
    EXPECT_TRUE(SameRotation(child->localRotation(), rot));
    EXPECT_TRUE(Near(child->localScale(), scale));
    auto roots = scene.RootObjects();
    EXPECT_NE(std::find(roots.begin(), roots.end(), childObj), roots.end());
}

// GoogleTest accepts only letters, digits and underscores in these names, so "to a pitched parent"
// becomes "to_a_pitched_parent". Names must also differ after this change, so a new case needs a
// distinct one.
INSTANTIATE_TEST_SUITE_P(Cases, ReparentTest, ::testing::ValuesIn(kReparentCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

// Either move would close a loop, and a walk up the parents would then never end. The two calls
// try a descendant two levels down and the transform itself.
TEST(Transform, ReparentingUnderOwnDescendantIsRefusedAndChangesNothing) {
    Scene scene;
    Transform* a = scene.CreateObject("a")->transform();
    Transform* b = scene.CreateObject("b", a)->transform();
    Transform* c = scene.CreateObject("c", b)->transform();
    a->SetParent(c, true);
    a->SetParent(a, true);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(c->parent(), b);
    EXPECT_TRUE(c->IsChildOf(a));
}

// ---------------------------------------------------------------------------------------------
// Nested rotations, worked out by hand: a yaw of 90 turns +z into +x and +x into -z; a pitch of
// 90 turns +y into +z and +z into -y.

struct NestedCase {
    const char* name;
    Pose grandparent;
    Pose parent;
    Vec3 grandchildLocal;
    Vec3 expectedWorld;
    Vec3 expectedForward;
};

// Worked for the scaled case: the parent's yaw turns (1, 0, 0) into (0, 0, -1), adding (0, 0, 5)
// gives (0, 0, 4), the grandparent's scale makes it (0, 0, 8), its yaw (8, 0, 0), and its position
// (18, 0, 0). Without the scale the same steps give 14.
const NestedCase kNestedCases[] = {
    {"two yaws", {{10, 0, 0}, {0, 90, 0}, 1}, {{0, 0, 5}, {0, 90, 0}, 1}, {1, 0, 0}, {14, 0, 0}, {0, 0, -1}},
    {"two yaws with a scaled grandparent",
     {{10, 0, 0}, {0, 90, 0}, 2},
     {{0, 0, 5}, {0, 90, 0}, 1},
     {1, 0, 0},
     {18, 0, 0},
     {0, 0, -1}},
    {"pitch then yaw",
     {{0, 0, 0}, {90, 0, 0}, 1},
     {{0, 0, 2}, {0, 90, 0}, 1},
     {0, 0, 1},
     {1, -2, 0},
     {1, 0, 0}},
    {"yaw then pitch",
     {{0, 1, 0}, {0, 90, 0}, 1},
     {{0, 0, 3}, {90, 0, 0}, 1},
     {0, 0, 1},
     {3, 0, 0},
     {0, -1, 0}},
};

class NestedRotationTest : public ::testing::TestWithParam<NestedCase> {};

TEST_P(NestedRotationTest, GrandchildWorldPositionFollowsBothRotatedParents) {
    const auto& c = GetParam();
    Scene scene;
    Transform* gp = scene.CreateObject("gp")->transform();
    Transform* p = scene.CreateObject("p", gp)->transform();
    Transform* gc = scene.CreateObject("gc", p)->transform();
    Place(gp, c.grandparent);
    Place(p, c.parent);
    gc->SetLocalPosition(c.grandchildLocal);
    EXPECT_TRUE(Near(gc->position(), c.expectedWorld)) << c.name;
    EXPECT_TRUE(Near(gc->forward(), c.expectedForward)) << c.name;
    EXPECT_TRUE(Near(gp->TransformPoint(p->localPosition()), p->position())) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, NestedRotationTest, ::testing::ValuesIn(kNestedCases));

// ---------------------------------------------------------------------------------------------
// LookAt

struct LookAtCase {
    Vec3 parentEuler;
    Vec3 position;  // world
    Vec3 target;
};

TEST(Transform, LookAtPointsForwardAtTheTargetWithUpOnTheWorldUpSide) {
    // The last target is only about a ten-thousandth off the vertical, so forward is nearly
    // parallel to the world up from which a look rotation usually takes its sideways axis.
    const LookAtCase cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 5}},       {{0, 0, 0}, {0, 0, 0}, {-3, 0, 0}},
        {{0, 0, 0}, {1, 2, 3}, {1, 2, -7}},      {{0, 0, 0}, {0, 10, -10}, {0, 0, 0}},
        {{0, 90, 0}, {4, 0, 0}, {4, 0, 9}},      {{30, 60, 15}, {2, 1, 0}, {-5, 3, 8}},
        {{0, 0, 0}, {0, 0, 0}, {0, 10, 0.001f}},
    };
    for (const auto& c : cases) {
        Scene scene;
        Transform* parent = scene.CreateObject("parent")->transform();
        parent->SetLocalEulerAngles(c.parentEuler);
        Transform* t = scene.CreateObject("t", parent)->transform();
        // This is a world position, so it is set after the parent is turned; turning the parent
        // later would swing the child away from it.
        t->SetPosition(c.position);
        t->LookAt(c.target);
        Vec3 want = glm::normalize(c.target - c.position);
        EXPECT_TRUE(Near(t->forward(), want))
            << "target " << c.target.x << "," << c.target.y << "," << c.target.z;
        // Up may lie level when looking straight up or down, so zero is allowed, less a little
        // rounding; a clearly negative value would mean the object is upside down.
        EXPECT_GE(glm::dot(t->up(), kUp), -kEps);
        EXPECT_NEAR(glm::dot(t->up(), t->forward()), 0.0f, kEps);
        EXPECT_TRUE(Near(t->position(), c.position));
    }
}

// For the first two targets the direction is parallel to world up, and for the third it has no
// length; a plain cross product or normalisation would then divide by zero and give NaN.
TEST(Transform, LookAtStraightUpOrDownOrAtItselfStaysAValidRotation) {
    const Vec3 targets[] = {{0, 5, 0}, {0, -5, 0}, {0, 0, 0}};
    for (const Vec3& target : targets) {
        Scene scene;
        Transform* t = scene.CreateObject("t")->transform();
        // A starting yaw other than zero lets the last target tell "left as it was" from "reset to
        // no rotation".
        t->SetLocalEulerAngles(Vec3(0, 30, 0));
        Quat before = t->rotation();
        t->LookAt(target);
        Quat q = t->rotation();
        EXPECT_NEAR(glm::length(q), 1.0f, kEps);
        EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w));
        if (glm::length(target) > 0) {
            EXPECT_TRUE(Near(t->forward(), glm::normalize(target)));
        } else {
            EXPECT_TRUE(SameRotation(q, before)) << "looking at its own position turns nothing";
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Points between spaces

TEST(Transform, TransformPointAndInverseTransformPointAreInverses) {
    Scene scene;
    Transform* a = scene.CreateObject("a")->transform();
    Transform* b = scene.CreateObject("b", a)->transform();
    Transform* c = scene.CreateObject("c", b)->transform();
    a->SetLocalPosition(Vec3(3, -1, 2));
    a->SetLocalEulerAngles(Vec3(10, 70, -5));
    // The scale differs per axis above the rotated b, so the spaces below are sheared; the round
    // trip has to undo the whole chain, which one position, rotation and scale cannot describe.
    a->SetLocalScale(Vec3(2, 1, 0.5f));
    b->SetLocalPosition(Vec3(0, 4, 1));
    b->SetLocalEulerAngles(Vec3(-40, 0, 25));
    c->SetLocalPosition(Vec3(1, 1, 1));
    c->SetLocalScale(Vec3(3));
    const Vec3 points[] = {{0, 0, 0}, {1, 0, 0}, {-2.5f, 7, 3}, {100, -50, 0.25f}};
    for (Transform* t : {a, b, c}) {
        for (const Vec3& p : points) {
            EXPECT_TRUE(Near(t->InverseTransformPoint(t->TransformPoint(p)), p, 1e-3f));
            EXPECT_TRUE(Near(t->TransformPoint(t->InverseTransformPoint(p)), p, 1e-3f));
        }
    }
    // The origin of a child's space is the child's world position.
    EXPECT_TRUE(Near(c->TransformPoint(Vec3(0)), c->position()));
    EXPECT_TRUE(Near(b->TransformPoint(c->localPosition()), c->position()));
}

// ---------------------------------------------------------------------------------------------
// The world cache

TEST(Transform, CachedWorldValuesFollowEveryChangeAbove) {
    Scene scene;
    Transform* gp = scene.CreateObject("gp")->transform();
    Transform* p = scene.CreateObject("p", gp)->transform();
    Transform* c = scene.CreateObject("c", p)->transform();
    c->SetLocalPosition(Vec3(0, 0, 1));
    EXPECT_TRUE(Near(c->position(), Vec3(0, 0, 1)));  // cache filled

    // The steps build on each other, so their order matters. With the parent yawed and the
    // grandparent scaled by 2, the child at local z 2 is at x 4. Detaching keeps that by giving
    // the parent scale 2, and back under the grandparent the product is 2 * 2 * 2 = 8, added to 50
    // for 58.
    struct Step {
        const char* what;
        std::function<void()> act;
        Vec3 expected;
    } steps[] = {
        {"grandparent moves", [&] { gp->SetLocalPosition(Vec3(5, 0, 0)); }, {5, 0, 1}},
        {"parent turns", [&] { p->SetLocalEulerAngles(Vec3(0, 90, 0)); }, {6, 0, 0}},
        {"grandparent scales", [&] { gp->SetLocalScale(Vec3(2)); }, {7, 0, 0}},
        {"child moves, then grandparent moves",
         [&] {
             c->SetLocalPosition(Vec3(0, 0, 2));
             gp->SetLocalPosition(Vec3(0, 0, 0));
         },
         {4, 0, 0}},
        {"parent is moved to the root keeping its world pose",
         [&] { p->SetParent(nullptr, true); },
         {4, 0, 0}},
        {"grandparent moves after the parent left", [&] { gp->SetLocalPosition(Vec3(50, 0, 0)); }, {4, 0, 0}},
        {"parent moves under the grandparent keeping locals", [&] { p->SetParent(gp, false); }, {58, 0, 0}},
    };
    for (auto& s : steps) {
        auto before = c->version();
        s.act();
        EXPECT_TRUE(Near(c->position(), s.expected)) << s.what;
        // A glm matrix is indexed by column, so index 3 is the translation and must agree with
        // position().
        EXPECT_TRUE(Near(c->localToWorldMatrix()[3], s.expected)) << s.what;
        // In this step the child no longer hangs under the grandparent and its world pose stays
        // the same, so a new version is not demanded.
        if (std::string(s.what) != "grandparent moves after the parent left") {
            EXPECT_NE(c->version(), before) << s.what << ": caches below would not refresh";
        }
    }
}

// Caches (draw lists, trigger zones) refresh when the version changes, so every change of the
// world pose must give a version never seen before for that transform.
TEST(Transform, VersionChangesWhenAChildIsDetachedFromAMovedParent) {
    struct Case {
        const char* what;
        int parentMoves;
        bool keepWorldPose;
    } cases[] = {
        {"parent placed once, detached keeping locals", 1, false},
        {"parent placed twice, detached keeping locals", 2, false},
        {"parent placed once, detached keeping the world pose", 1, true},
    };
    for (const auto& c : cases) {
        Scene scene;
        Transform* p = scene.CreateObject("p")->transform();
        // The last value wins: one move puts the parent at x 5, two at x 6. Trying both guards
        // against a version that happens to match the old one after a certain number of parent
        // moves.
        for (int i = 0; i < c.parentMoves; ++i) p->SetLocalPosition(Vec3(5.0f + i, 0, 0));
        Transform* child = scene.CreateObject("child", p)->transform();
        auto before = child->version();
        Vec3 worldBefore = child->position();
        child->SetParent(nullptr, c.keepWorldPose);
        EXPECT_NE(child->version(), before) << c.what;
        if (!c.keepWorldPose) {
            EXPECT_FALSE(Near(child->position(), worldBefore)) << c.what;
        }
    }
}

TEST(Transform, SettingWorldValuesUnderARotatedParentLandsThere) {
    Scene scene;
    Transform* p = scene.CreateObject("p")->transform();
    p->SetLocalPosition(Vec3(1, 2, 3));
    p->SetLocalEulerAngles(Vec3(20, 135, -10));
    p->SetLocalScale(Vec3(2));
    Transform* c = scene.CreateObject("c", p)->transform();
    Quat want = QuatFromEuler(Vec3(0, 45, 0));
    c->SetPositionAndRotation(Vec3(-4, 0, 9), want);
    EXPECT_TRUE(Near(c->position(), Vec3(-4, 0, 9)));
    EXPECT_TRUE(SameRotation(c->rotation(), want));
    // The step is along world axes: neither the child's yaw of 45 nor the parent's rotation and
    // scale of 2 bends or stretches it, so (-4, 0, 9) becomes (-3, 1, 10).
    c->Translate(Vec3(1, 1, 1));
    EXPECT_TRUE(Near(c->position(), Vec3(-3, 1, 10)));
}

}  // namespace
}  // namespace sakanova::engine
