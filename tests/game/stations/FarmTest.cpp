// Farm fields: scaling crops ripen over the grow time (sooner under a boost) and are handed
// out one per pickup interval, each shrinking to nothing as its copy leaves; animated crops
// ripen on their clip's "Grow" event only, once each; a field set to grow in no time is ripe
// at once and says so.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/physics/TriggerZone.h"
#include "engine/scene/GameObject.h"
#include "game/characters/AnimatorReceiver_Farm.h"
#include "game/characters/WorkerController.h"
#include "game/core/BuffManager.h"
#include "game/core/VariableManager.h"
#include "game/stacks/CarrierTestSupport.h"
#include "game/stacks/FarmObjectStack.h"
#include "game/stacks/ItemTestSupport.h"
#include "game/stations/Farm_Branch.h"
#include "game/stations/Farm_Radish.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

using engine::Vec3;
using T = PickupObjectType;

// A field of `crops` crops of `type` with its pile and zone; the farm of kind F is set up as
// the stage does it.
template <class F>
struct Field {
    // Everything the farm reads is in place before its two start calls at the end: the grow time,
    // the pile with its zone, and the crops. A test passes only what it varies; by default the
    // crops are branches without an animator.
    Field(test::EngineFixture& f, int crops, float growUpTime, T type = T::Branch, bool animated = false) {
        f.engine.time().fixedDeltaTime = 1.0f / 60.0f;
        pool = test::CodeItemPool();
        engine::GameObject* go = f.Make("Field");
        farm = go->AddComponent<F>();
        farm->m_growUpTime = growUpTime;
        engine::GameObject* pileObject = f.Make("Pile", go->transform());
        pile = pileObject->AddComponent<FarmObjectStack>();
        pileObject->AddComponent<engine::TriggerZone>()->size = Vec3(2);
        farm->m_farmStack = pile;
        for (int i = 0; i < crops; ++i) {
            PickupObject* crop = pool->CreatePickupObject(type);
            crop->transform()->SetParent(go->transform(), false);
            // The crops stand in a row beside the pile, one unit apart: crop 0 at (3, 0, 3), crop
            // 2 at (5, 0, 3).
            crop->transform()->SetLocalPosition(Vec3(3 + i, 0, 3));
            if (animated) {
                auto* a = crop->gameObject()->AddComponent<engine::Animator>();
                a->controller = "Farm";
                a->Awake();
            }
            // The order of adding fixes the index that Crop, Scale and the checks on m_growUp use.
            farm->m_crops.emplace_back(crop);
        }
        // Both start calls are made by hand and must come last, so that even a grow time of 0 is
        // known when they run.
        farm->OnEnable();
        farm->Initialize();
    }
    PickupObject* Crop(int i) const { return farm->m_crops[static_cast<size_t>(i)].Get(); }
    float Scale(int i) const { return Crop(i)->transform()->localScale().x; }

    // Plain pointers into the fixture's scene: Field frees none of them, so it must not be used
    // after the fixture it was built on.
    PickupObjectManager* pool = nullptr;
    F* farm = nullptr;
    FarmObjectStack* pile = nullptr;
};

TEST(Farm, AScalingCropGrowsOverItsTimeAndSoonerUnderABoost) {
    struct Case {
        const char* name;
        bool boost;
        // All three count from the start of the field, so the test runs only the differences: 5,
        // then 4.9, then 0.15 s without a boost.
        double half, before, after;  // seconds: half grown, still growing, ripe
    };
    const Case cases[] = {
        {"no boost", false, 5.0, 9.9, 10.05},
        {"x3 boost", true, 5.0 / 3, 3.3, 3.35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::EngineFixture f;
        BuffManager* buff = BuffManager::instance();
        VariableManager::instance()->BoostEffect = 3;
        // The boost starts before the field is built, so the crop grows at the higher rate from
        // its first frame.
        if (c.boost) buff->ActiveBuff(BuffType::Boost, true, 600);
        Field<Farm_Branch> field(f, 1, 10);
        f.Seconds(c.half);
        // One frame adds 1/600 to the scale, or 1/200 under the boost, so the tolerance of 0.01
        // allows an error of six frames or two.
        EXPECT_NEAR(field.Scale(0), 0.5f, 0.01f) << "half size halfway";
        EXPECT_EQ(field.pile->StackCount(), 0);
        f.Seconds(c.before - c.half);
        EXPECT_LT(field.Scale(0), 1.0f);
        EXPECT_EQ(field.pile->StackCount(), 0) << "not ripe before its time";
        f.Seconds(c.after - c.before);
        EXPECT_EQ(field.pile->StackCount(), 1) << "ripe just after its time";
        EXPECT_FLOAT_EQ(field.Scale(0), 1.0f);
        // The boost is ended here so that it does not reach past its own case.
        if (c.boost) buff->ActiveBuff(BuffType::Boost, false, 0);
    }
}

TEST(Farm, ThreeRipeCropsGoOnePerPickupIntervalEachShrinkingAsItsCopyLeaves) {
    test::EngineFixture f;
    Field<Farm_Branch> field(f, 3, 10);
    f.Seconds(10.1);
    ASSERT_EQ(field.pile->StackCount(), 3);
    // The carrier appears beside the pile only once all three crops are ripe, so the gaps between
    // arrivals come from the pickup interval and not from ripening.
    auto carrier = test::MakeCarrier<WorkerController>(f.engine.scene(), "Carrier", Vec3(0.3f, 0, 0));
    // The frame each crop arrived on.
    std::vector<int> arrivals;
    // Two seconds at most. Two crops arriving in one frame would be noted with the same frame
    // number, and the gap of 0 would then fail the interval check.
    for (int frame = 0; frame < 120 && arrivals.size() < 3; ++frame) {
        f.Frames(1);
        while (static_cast<int>(arrivals.size()) < carrier.Count()) arrivals.push_back(frame);
    }
    ASSERT_EQ(arrivals.size(), 3u);
    EXPECT_LE(arrivals[0], 1) << "the first at once";
    // Adding 0.5 rounds to the nearest frame where a plain cast would cut down: an interval of 0.1
    // s gives 6 frames even if the product comes out slightly below 6.
    const int interval = static_cast<int>(VariableManager::instance()->ObjectPickupInterval * 60 + 0.5f);
    for (size_t k = 1; k < 3; ++k) EXPECT_NEAR(arrivals[k] - arrivals[k - 1], interval, 1) << "crop " << k;
    EXPECT_EQ(field.pile->StackCount(), 0);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Growing over 10 s, a crop needs half a second to reach 0.05, so even the first one to
        // leave must still be under it.
        EXPECT_LT(field.Scale(i), 0.05f) << "the crop grows again from nothing";
        EXPECT_FALSE(field.farm->m_growUp[static_cast<size_t>(i)]);
        // The carrier must hold copies: the crop object itself stays in the field to grow again.
        for (PickupObject* carried : carrier.pile->stackList) EXPECT_NE(carried, field.Crop(i));
    }
}

// Crop 1 gets its events by hand through the relay, while crop 0 is left to its clip, so both ways
// to ripeness are seen in one field.
TEST(Farm, AnAnimatedCropRipensOnItsGrowEventOnlyAndOnce) {
    test::EngineFixture f;
    Field<Farm_Radish> field(f, 2, 6, T::Radish, true);
    ASSERT_EQ(field.farm->m_animators.size(), 2u);
    EXPECT_NEAR(field.farm->m_growFrame, 3.0f / 6.0f, 1e-5f) << "the 3 s clip stretched over 6 s";
    EXPECT_FLOAT_EQ(field.farm->m_animators[0].Get()->GetFloat("Speed"), 0.5f);
    auto* relay = field.Crop(1)->gameObject()->GetComponent<AnimatorReceiver_Farm>();
    ASSERT_NE(relay, nullptr);
    relay->Receive("CookSound");
    EXPECT_EQ(field.pile->StackCount(), 0) << "another event ripens nothing";
    relay->Receive("Grow");
    // The second event comes before any frame has run, so the crop is still on the pile and must
    // not be added to it again.
    relay->Receive("Grow");
    EXPECT_EQ(field.pile->StackCount(), 1) << "a repeated event offers the crop once";
    EXPECT_EQ(field.pile->stackList[0], field.Crop(1));

    f.Seconds(5.8);
    EXPECT_EQ(field.pile->StackCount(), 1) << "the other crop is still growing";
    // 5.8 + 0.4 = 6.2 s passes the grow time of 6. The count must be 2 and not 3, although the
    // clip of crop 1 has run as long.
    f.Seconds(0.4);
    EXPECT_EQ(field.pile->StackCount(), 2) << "its clip ran out at the grow time";
}

// Dividing by a grow time of 0 would give an infinite scale or clip speed; both must come out as
// 1.
TEST(Farm, AFieldThatGrowsInNoTimeIsRipeAtOnceAndSaysSoOnce) {
    test::EngineFixture f;
    Field<Farm_Branch> branch(f, 2, 0);
    Field<Farm_Radish> radish(f, 2, 0, T::Radish, true);
    // Three frames give a message that was logged on every frame the chance to show up as more
    // than one line per field.
    f.Frames(3);
    EXPECT_EQ(branch.pile->StackCount(), 2);
    EXPECT_EQ(radish.pile->StackCount(), 2);
    EXPECT_FLOAT_EQ(branch.Scale(0), 1.0f) << "no endless scale";
    EXPECT_FLOAT_EQ(radish.farm->m_animators[0].Get()->GetFloat("Speed"), 1.0f) << "no endless clip speed";
    auto lines = engine::Log::Lines();
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& l) { return l.find("m_growUpTime 0") != std::string::npos; }),
        2)
        << "each field says it once";
}

}  // namespace
}  // namespace sakanova
