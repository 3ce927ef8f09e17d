/*
 * Checks how an item travels: flights, glides, money collection and what happens on arrival. A
 * test gives the item a target transform, perhaps a callback, and then starts the movement, which
 * runs frame by frame until the item rests. A flight goes through numbered steps: 0 rises to the
 * cruise height, 1 crosses to the target along an arc, and from 2 on it lands. The target is
 * followed while it moves, so the tests shift, destroy or tilt it on the way and look at where the
 * item ends.
 */
#include "game/stacks/PickupObject.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/core/VariableManager.h"
#include "game/stacks/ItemTestSupport.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

using engine::Vec3;

// Items come from the code-built pool, so they start with no look and no template settings that
// could affect the motion.
class ItemMotion : public ::testing::Test {
  protected:
    ItemMotion() {
        // A rising curve: the arc peaks halfway, `flyHeightCurve` above the cruise height.
        VariableManager::instance()->FishFlyAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    }
    PickupObject* Item(Vec3 at) {
        PickupObject* item = pool->CreatePickupObject(PickupObjectType::Fish01);
        item->transform()->SetPosition(at);
        return item;
    }
    // Gives a bare transform to aim at; the tests move or destroy it to stand for a carrier or a
    // slot.
    engine::Transform* Point(Vec3 at) {
        engine::Transform* t = f.Make("Point")->transform();
        t->SetPosition(at);
        return t;
    }
    // Frames until the item rests (at most `limit`); how many it took.
    int RunUntilIdle(PickupObject* item, int limit = 600) {
        for (int i = 1; i <= limit; ++i) {
            f.Frames(1);
            if (!item->IsMoving()) return i;
        }
        // A result of -1 fails the callers' check for more than 0, so an item that never rests
        // gives a failed test and not an endless loop.
        return -1;
    }

    test::EngineFixture f;
    PickupObjectManager* pool = test::CodeItemPool();
};

TEST_F(ItemMotion, AFlightLandsInTheSlotOfATargetThatMoved) {
    PickupObject* item = Item(Vec3(0));
    engine::Transform* carrier = Point(Vec3(4, 0, 0));
    engine::Transform* slot = f.Make("Slot", carrier)->transform();
    slot->SetLocalPosition(Vec3(0, 1, 0));
    item->SetTargetTransform(slot);
    item->SetFly(FlyPreset::HandOver());
    for (int i = 0; i < 600 && item->IsMoving(); ++i) {
        // Moved before the frame is run, so the item sees the new place in that frame. The slot is
        // a child of the carrier and goes with it.
        carrier->SetPosition(carrier->position() + Vec3(0.05f, 0, 0.02f));  // the carrier walks on
        f.Frames(1);
    }
    EXPECT_EQ(item->PickupObjectState(), PickupObjectState::Idle);
    EXPECT_EQ(item->transform()->parent(), slot);
    // Compared exactly: on landing the item is set onto the slot and not merely brought close to
    // it.
    EXPECT_EQ(item->transform()->localPosition(), Vec3(0));
    EXPECT_LT(glm::length(item->transform()->position() - slot->position()), 1e-4f);
    // From 4 to beyond 5.5 takes more than 30 frames at 0.05 each, so the target really moved
    // during the flight.
    EXPECT_GT(slot->position().x, 5.5f);  // far from where the flight began
}

TEST_F(ItemMotion, MidFlightTheItemIsOverTheLineToWhereTheTargetIsNow) {
    PickupObject* item = Item(Vec3(0));
    engine::Transform* target = Point(Vec3(6, 0, 0));
    item->SetTargetTransform(target);
    // Added height 1, no arc and 0.6 s for the crossing. Both ends are at height 0, so the item
    // cruises at 1.
    item->SetFly(true, 1, 0, 0.6f);
    while (item->step == 0) f.Frames(1);
    // Moved only once the crossing has begun, so the jump falls in the middle of the leg.
    target->SetPosition(Vec3(0, 0, 10));  // jumps away
    for (int i = 0; i < 600 && item->step == 1 && item->curMoveTime < 0.3f; ++i) f.Frames(1);
    // The duration is read from the item because distance can lengthen the 0.6 s asked for. The
    // position is the take-off point plus c times the way to the present target: at c = 0.4 the
    // item is at z = 4, with nothing left of the old x.
    float c = std::clamp(item->curMoveTime / item->curveMoveTimeMax, 0.0f, 1.0f);
    EXPECT_NEAR(item->transform()->position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(item->transform()->position().z, 10.0f * c, 1e-4f);
    EXPECT_NEAR(item->transform()->position().y, 1.0f, 1e-4f);  // no arc: flyHeightCurve 0
}

TEST_F(ItemMotion, CruiseHeightIsTheHigherEndPlusTheAddedHeight) {
    struct Case {
        float startY, targetY, add, cruise;
    };
    // For example, from 5 to 1 with 1 added gives max(5, 1) + 1 = 6. The two cases without added
    // height show that either end can be the higher one.
    for (Case c : {Case{5, 1, 0, 5}, Case{1, 5, 0, 5}, Case{1, 1, 1, 2}, Case{5, 1, 1, 6}}) {
        SCOPED_TRACE(testing::Message() << c.startY << " -> " << c.targetY << " +" << c.add);
        PickupObject* item = Item(Vec3(0, c.startY, 0));
        item->SetTargetTransform(Point(Vec3(3, c.targetY, 0)));
        item->SetFly(true, c.add, 0, 0.6f);
        EXPECT_FLOAT_EQ(item->trajectoryHeight, c.cruise);
        // Starts from the take-off height, so a flight that does not climb still gives the right
        // maximum.
        float highest = c.startY;
        while (item->IsMoving()) {
            f.Frames(1);
            highest = std::max(highest, item->transform()->position().y);
        }
        EXPECT_NEAR(highest, c.cruise, 1e-4f) << "never above its cruise height";
    }
}

TEST_F(ItemMotion, AStartHigherThanTheTargetDoesNotClimb) {
    PickupObject* item = Item(Vec3(0, 4, 0));
    item->SetTargetTransform(Point(Vec3(2, 0, 0)));
    item->SetFly(FlyPreset::PlateToCustomer(0.5f));  // no added height
    f.Frames(1);
    // The rise has no distance to cover here, so one frame is enough to reach the crossing.
    EXPECT_EQ(item->step, 1);
    EXPECT_FLOAT_EQ(item->transform()->position().y, 4.0f);
}

TEST_F(ItemMotion, AGlideNeverCallsBackAFlightCallsBackOnceWhenResting) {
    engine::Transform* slot = Point(Vec3(0, 0.4f, 0));
    PickupObject* glider = Item(Vec3(0, 1, 0));
    int glideCalls = 0;
    // Set just as for a flight, to show that it is the kind of movement that decides whether it is
    // called.
    glider->SetCallback([&](PickupObject*) { ++glideCalls; });
    glider->SetTargetTransform(slot);
    glider->SetMove();
    EXPECT_GT(RunUntilIdle(glider), 0);
    EXPECT_EQ(glider->transform()->parent(), slot);
    EXPECT_EQ(glider->transform()->localPosition(), Vec3(0));

    PickupObject* flyer = Item(Vec3(5, 0, 0));
    int flyCalls = 0;
    // Both start with the opposite of what is expected, so a callback that did not run cannot pass
    // the checks.
    PickupObjectState stateAtCall = PickupObjectState::Fly;
    bool movingAtCall = true;
    flyer->SetCallback([&](PickupObject* p) {
        ++flyCalls;
        stateAtCall = p->PickupObjectState();
        movingAtCall = p->IsMoving();
    });
    flyer->SetTargetTransform(slot);
    flyer->SetFly(FlyPreset::HandOver());
    EXPECT_GT(RunUntilIdle(flyer), 0);
    // Extra frames after the landing would reveal a second call, or a late one from the glider.
    f.Frames(60);
    EXPECT_EQ(glideCalls, 0);
    EXPECT_EQ(flyCalls, 1);
    EXPECT_EQ(stateAtCall, PickupObjectState::Idle);
    // The item is already at rest when the callback runs, which lets the callback start another
    // movement.
    EXPECT_FALSE(movingAtCall);
}

TEST_F(ItemMotion, ACallbackMayStartTheNextFlightWithItsOwnCallback) {
    engine::Transform* first = Point(Vec3(2, 0, 0));
    engine::Transform* second = Point(Vec3(-2, 0, 0));
    PickupObject* item = Item(Vec3(0));
    int secondCalls = 0;
    item->SetTargetTransform(first);
    // The callback replaces itself while it is running. If the item cleared its callback or its
    // movement after the call, the second flight or its callback would be lost.
    item->SetCallback([&](PickupObject* p) {
        p->SetTargetTransform(second);
        p->SetCallback([&](PickupObject*) { ++secondCalls; });
        p->SetFly(FlyPreset::HandOver());
    });
    item->SetFly(FlyPreset::HandOver());
    // Enough frames for both flights, one after the other.
    f.Frames(300);
    EXPECT_EQ(item->transform()->parent(), second);
    EXPECT_EQ(secondCalls, 1);
}

TEST_F(ItemMotion, AFlightWhoseSlotVanishesRestsWhereItEnded) {
    engine::Transform* slot = Point(Vec3(3, 0, 0));
    PickupObject* item = Item(Vec3(0));
    int calls = 0;
    item->SetCallback([&](PickupObject*) { ++calls; });
    item->SetTargetTransform(slot);
    item->SetFly(FlyPreset::HandOver());
    f.Frames(5);
    // Destroyed at once in mid-flight, so the item can no longer ask the slot for its position or
    // take it as a parent. It must still come to rest and call back once.
    f.engine.scene().DestroyImmediate(slot->gameObject());
    EXPECT_GT(RunUntilIdle(item), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(item->transform()->position().x, 3.0f, 1e-4f);  // where the slot was at take-off
}

TEST_F(ItemMotion, MoneyGlidesToTheCollectorAndGoesBackToThePool) {
    engine::Transform* head = Point(Vec3(4, 2, 0));
    PickupObject* bundle = pool->CreatePickupObject(PickupObjectType::Money);
    bundle->transform()->SetPosition(Vec3(0));
    bundle->SetTargetTransform(head);
    bundle->GetMoney();
    // The bundle is parented to the pool from the start of the glide and not to the collector at
    // its end.
    EXPECT_EQ(bundle->transform()->parent(), pool->transform());
    for (int i = 0; i < 30; ++i) {
        head->SetPosition(head->position() + Vec3(0, 0, 0.05f));  // the boss walks on
        f.Frames(1);
    }
    // The bundle returns itself on arrival; nothing in the test gives it back.
    EXPECT_EQ(pool->UseCount(), 0);
    EXPECT_EQ(pool->PoolCount(PickupObjectType::Money), 1);
    EXPECT_FALSE(bundle->gameObject()->activeSelf());
    // The head moves 30 × 0.05 = 1.5 in all. The margin of 0.5 allows for the frames it walks on
    // after the bundle has arrived, yet is too small for a bundle sent to where the head first
    // was.
    EXPECT_LT(glm::length(bundle->transform()->position() - head->position()), 0.5f);
}

TEST_F(ItemMotion, ARestingItemHasItsUpdateSwitchedOff) {
    PickupObject* item = Item(Vec3(0));
    EXPECT_FALSE(item->IsMoving());
    item->SetTargetTransform(Point(Vec3(1, 0, 0)));
    item->SetFly(FlyPreset::HandOver());
    EXPECT_TRUE(item->IsMoving());
    RunUntilIdle(item);
    // At rest the component itself is disabled, so a pile of resting items costs no updates.
    EXPECT_FALSE(item->enabled());
}

TEST_F(ItemMotion, AFlightStaysLevelInTheAirAndTakesTheSlotsTiltOnlyOnLanding) {
    // A rack that holds plates on their edge, across the restaurant.
    PickupObject* item = Item(Vec3(0));
    engine::Transform* rack = Point(Vec3(10, 0, 0));
    // Turned 90 degrees about x, the rack's up direction lies flat, so any early turning of the
    // item towards it would show as a large tilt.
    rack->SetRotation(engine::QuatFromEuler(Vec3(90, 30, 0)));
    item->SetTargetTransform(rack);
    item->SetFly(FlyPreset::HandOver());
    float worstTilt = 0;
    // Stops when the landing step begins, as the item may tilt from there on.
    while (item->IsMoving() && item->step < 2) {
        f.Frames(1);
        const Vec3 up = item->transform()->rotation() * engine::kUp;
        // The angle between the item's up direction and the world's. The clamp is needed because
        // rounding can push the value just past 1, and acos would then give no number.
        worstTilt = std::max(worstTilt, glm::degrees(std::acos(std::clamp(up.y, -1.0f, 1.0f))));
    }
    EXPECT_LT(worstTilt, 0.5f) << "the plate tipped over in the air";
    RunUntilIdle(item);
    EXPECT_LT(glm::length(item->transform()->rotation() * engine::kUp - rack->rotation() * engine::kUp),
              1e-3f)
        << "it sits in the rack as the rack holds it";
}

TEST_F(ItemMotion, ALongFlightTakesLongerAndArcsHigherThanAHopWithinACap) {
    struct Case {
        float distance;
        float seconds;  // of the horizontal leg
        float arc;      // extra height at the middle, of the preset's 3
    };
    // Covers both ends and the middle: 0.5 and 2 keep the preset's time with a lower arc, 6.4 gets
    // 0.8 s and the full arc, and 20 meets the cap of one second.
    const Case cases[] = {
        {0.5f, 0.6f, 0.9f},  // a hop onto the next pile: the preset's time, a low arc
        {2.0f, 0.6f, 1.5f},
        {6.4f, 0.8f, 3.0f},   // across the bar: slower so the eye can follow
        {20.0f, 1.0f, 3.0f},  // to the far wall: never over a second
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(PickupObject::ReadableFlyTime(0.6f, c.distance), c.seconds, 1e-4f) << c.distance;
        EXPECT_NEAR(PickupObject::ReadableArc(3.0f, c.distance), c.arc, 1e-4f) << c.distance;
    }
    // Times a station chose itself: kept when longer than the cap, none stays none.
    EXPECT_FLOAT_EQ(PickupObject::ReadableFlyTime(2.5f, 20.0f), 2.5f);
    // A time of zero must not be stretched by distance, even over 20 units.
    EXPECT_FLOAT_EQ(PickupObject::ReadableFlyTime(0.0f, 20.0f), 0.0f);

    // And the flight itself keeps to them.
    PickupObject* item = Item(Vec3(0));
    item->SetTargetTransform(Point(Vec3(20, 0, 0)));
    item->SetFly(FlyPreset::HandOver());
    // The preset's own time gives way to the distance: 20 units bring the crossing to the full
    // second.
    EXPECT_FLOAT_EQ(item->curveMoveTimeMax, 1.0f);
    float highest = 0;
    while (item->IsMoving() && item->step < 2) {
        f.Frames(1);
        highest = std::max(highest, item->transform()->position().y);
    }
    // The margin is there because frames sample the arc at intervals and may pass just beside its
    // peak.
    EXPECT_NEAR(highest, 1.0f + 3.0f, 0.05f);  // cruise height 1, the full arc over it
}

}  // namespace
}  // namespace sakanova
