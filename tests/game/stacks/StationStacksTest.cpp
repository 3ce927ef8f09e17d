// The piles that stand still: the washer's columns, states and boost, the chair's plate
// pile and its bubble, the farm handing out copies of its crops.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/characters/WorkerController.h"
#include "game/core/VariableManager.h"
#include "game/save/UserDataManager.h"
#include "game/seating/ChairSeat.h"
#include "game/stacks/CarrierTestSupport.h"
#include "game/stacks/ChairDishObjectStack.h"
#include "game/stacks/DishObjectStack.h"
#include "game/stacks/FarmObjectStack.h"
#include "game/stacks/ItemTestSupport.h"
#include "game/stacks/PickupObject.h"
#include "game/ui/UIIndicatorController.h"
#include "game/ui/UIIndicatorThink.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

using engine::Vec3;
using T = PickupObjectType;
using S = DishObjectStack::DishWasherState;

class Washer : public ::testing::Test {
  protected:
    Washer() {
        // Until counts a frame as a sixtieth of a second, and the fixed step is set to the same
        // length.
        f.engine.time().fixedDeltaTime = 1.0f / 60.0f;
        pool = test::CodeItemPool();
        engine::GameObject* go = f.Make("PlateStack");
        go->transform()->SetPosition(Vec3(0));
        engine::GameObject* machine = f.Make("Washer", go->transform());
        animator = machine->AddComponent<engine::Animator>();
        animator->controller = "DishWasher";
        animator->Awake();
        for (int c = 0; c < 2; ++c) {
            engine::GameObject* column = f.Make("Column", go->transform());
            // Both columns start 0.7 up and stand 0.3 apart along z, so a plate put in the wrong
            // column misses its expected position by far more than the tolerance.
            column->transform()->SetLocalPosition(Vec3(0, 0.7f, c == 0 ? -0.15f : 0.15f));
            columns.push_back(column->transform());
        }
        washer = go->AddComponent<DishObjectStack>();
        washer->m_height = 0.06f;
        for (auto* c : columns) washer->m_dishTransforms.emplace_back(c);
        washer->m_dishCounts = {10, 10};
        washer->m_animation = animator;
        // Awake comes after the height, columns, counts and animator are assigned, so whatever it
        // derives from them sees the complete set-up.
        washer->Awake();
        // Tests put carriers at x 0.3 to stand inside this zone and move them to x 30 to leave it.
        go->AddComponent<engine::TriggerZone>()->size = Vec3(2);
    }
    // Tests the condition before advancing a frame, so something already true returns 0. The
    // result is the waiting time in seconds, or -1 when the limit passes, which is why callers
    // assert a value of at least 0. A limit of 3 allows 181 checks with 180 frames between them.
    double Until(const std::function<bool()>& done, double limit = 20) {
        for (int i = 0; i <= static_cast<int>(limit * 60); ++i) {
            if (done()) return i / 60.0;
            f.Frames(1);
        }
        return -1;
    }

    test::EngineFixture f;
    PickupObjectManager* pool = nullptr;
    engine::Animator* animator = nullptr;
    std::vector<engine::Transform*> columns;
    DishObjectStack* washer = nullptr;
};

TEST_F(Washer, ColumnsOfTenAndTenHoldTwentyPlatesAndPlateElevenStartsTheSecond) {
    EXPECT_EQ(washer->m_allDishCount, 20);
    // Indices count from zero and fill the first column before the second. Index 10 uses up the
    // first column's ten places and lands at height 0 of column 1; index 19 lands at height 9
    // there.
    struct Case {
        int index, column, height;
    } cases[] = {{0, 0, 0}, {9, 0, 9}, {10, 1, 0}, {19, 1, 9}};
    for (const Case& c : cases) {
        // Starting from -1, which no case expects, makes an output that was not written show up as
        // a failure.
        int column = -1, height = -1;
        washer->SlotOf(c.index, &column, &height);
        EXPECT_EQ(column, c.column) << "plate " << c.index + 1;
        EXPECT_EQ(height, c.height) << "plate " << c.index + 1;
    }
    test::Fill(washer, 20, T::Dish);
    EXPECT_LT(glm::length(washer->transformList[10]->position() - columns[1]->position()), 1e-4f)
        << "plate 11 is the bottom of the second column";
    // The tenth plate has nine below it, and 9 times 0.06 gives the 0.54 offset.
    EXPECT_LT(
        glm::length(washer->transformList[9]->position() - (columns[0]->position() + Vec3(0, 0.54f, 0))),
        1e-4f);
    EXPECT_TRUE(washer->Max());
    EXPECT_EQ(washer->RemainCount(), 0);
}

// Follows one full cycle: Open while the carrier is present, On after it leaves, Washing, Off, and
// Open again. The waits have to keep this order, because each one starts from the state the
// previous one reached.
TEST_F(Washer, ACarrierLeavingAfterThreePlatesStartsAWashThatEmptiesIt) {
    auto carrier = test::MakeCarrier<WorkerController>(f.engine.scene(), "Carrier", Vec3(0.3f, 0, 0));
    test::Fill(carrier.pile, 3, T::Dish);
    ASSERT_GE(Until([&] { return washer->StackCount() == 3; }, 3), 0);
    EXPECT_EQ(washer->State(), S::Open) << "a carrier still in the zone keeps the washer open";
    // Of the 20 places three are taken, leaving 17.
    EXPECT_EQ(washer->RemainCount(), 17);
    // The plate count no longer changes from here, so it is the carrier's leaving that brings on
    // the wash.
    carrier.MoveTo(Vec3(30, 0, 0));
    f.Frames(2);
    EXPECT_EQ(washer->State(), S::On);
    EXPECT_EQ(animator->currentClipName(), "DishWasher_ON");
    ASSERT_GE(Until([&] { return washer->State() == S::Washing; }, 2), 0) << "the clip's \"Washing\" event";
    EXPECT_EQ(animator->currentClipName(), "DishWasher_Washing");
    EXPECT_TRUE(washer->Max()) << "busy: plates stay on carriers";
    ASSERT_GE(Until([&] { return washer->State() == S::Off; }, 6), 0);
    EXPECT_EQ(washer->StackCount(), 0) << "the washed plates went back to the pool";
    // The three plates made for the carrier all reached the washer, so the pool gets back exactly
    // these three.
    EXPECT_EQ(pool->PoolCount(T::Dish), 3);
    ASSERT_GE(Until([&] { return washer->State() == S::Open; }, 2), 0) << "the clip's \"WashingOff\" event";
}

TEST_F(Washer, ACarrierWhoStaysFillsItAndTheFullWasherStartsByItself) {
    auto carrier = test::MakeCarrier<WorkerController>(f.engine.scene(), "Carrier", Vec3(0.3f, 0, 0));
    // Five more than the washer holds, so it must fill up while the carrier still has plates to
    // offer: 25 minus 20 leaves the 5 checked below.
    test::Fill(carrier.pile, 25, T::Dish);
    ASSERT_GE(Until([&] { return washer->State() == S::On; }, 10), 0);
    EXPECT_EQ(washer->StackCount(), 20);
    EXPECT_EQ(carrier.Count(), 5);
    // Two seconds by Until's count, shorter than the unboosted four-second wash, so the carrier is
    // watched while the washer is still busy.
    f.Frames(120);
    EXPECT_EQ(carrier.Count(), 5) << "nothing goes in while it washes";
}

TEST_F(Washer, ABoostOfThreeWashesInAThirdOfTheTime) {
    struct Case {
        float boost;
        double wash;  // WasherTime 4 s
    } cases[] = {{1, 4.0}, {3, 4.0 / 3}};
    // Both cases run on the same washer, so each pass has to end with it Open and empty before the
    // next one begins.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boost);
        washer->BuffReceiver(BuffType::Boost, c.boost);
        EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), c.boost) << "the clips play as fast";
        auto carrier = test::MakeCarrier<WorkerController>(f.engine.scene(), "Carrier", Vec3(0.3f, 0, 0));
        test::Fill(carrier.pile, 1, T::Dish);
        ASSERT_GE(Until([&] { return washer->StackCount() == 1; }, 3), 0);
        carrier.MoveTo(Vec3(30, 0, 0));
        // Waiting for Washing first keeps the delivery and the starting clip out of the
        // measurement.
        ASSERT_GE(Until([&] { return washer->State() == S::Washing; }, 3), 0);
        // The boost divides the wash time: 4 seconds at boost 3 is about 1.33 seconds, or 80
        // frames. The tolerance of two and a half frames allows for the steps in which time is
        // sampled.
        EXPECT_NEAR(Until([&] { return washer->State() == S::Off; }, 6), c.wash, 2.5 / 60);
        ASSERT_GE(Until([&] { return washer->State() == S::Open; }, 2), 0);
        // The carrier was only moved away, so it is destroyed here and the next pass has just its
        // own carrier in the scene.
        f.engine.scene().DestroyImmediate(carrier.worker->gameObject());
    }
}

TEST(ChairPlates, AChairPileThatFillsShowsItsBubbleEachTimeAndKeepsItsCountSaved) {
    test::EngineFixture f;
    PickupObjectManager* pool = test::CodeItemPool();
    // A small maximum lets three plates fill the pile.
    VariableManager::instance()->ChairDishMaxCount = 3;
    engine::GameObject* chairObject = f.Make("Chair");
    auto* chair = chairObject->AddComponent<ChairSeat>();
    // The pile's count is saved under this chair number, which is the 4 passed to GetDishCount and
    // SetDishCount below.
    chair->m_no = 4;
    auto* plates = f.Make("Plates")->AddComponent<ChairDishObjectStack>();
    plates->m_parentChair = chair;
    auto carrier = test::MakeCarrier<WorkerController>(f.engine.scene(), "Carrier", Vec3(50, 0, 0));
    UserDataManager* save = UserDataManager::instance();
    // The second round shows that a bubble which has been removed can come back when the pile
    // fills again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (int i = 0; i < 3; ++i) plates->AddStack(pool->CreatePickupObject(T::Dish), true);
        EXPECT_EQ(save->GetDishCount(4), 3);
        EXPECT_TRUE(plates->Max());
        EXPECT_EQ(plates->m_think, "DishStack");
        UIIndicatorThink* bubble = UIIndicatorController::instance()->FindThink(plates->transform());
        ASSERT_NE(bubble, nullptr) << "the bubble shows over the full pile";
        EXPECT_EQ(bubble->ThinkImage(), "Texture/DishStack");
        while (plates->StackCount() > 0) plates->Pickup(plates->stackList.back(), carrier.worker);
        // Checked only once the pile is empty, so the test does not settle at which plate on the
        // way down the bubble goes.
        EXPECT_TRUE(plates->m_think.empty());
        EXPECT_EQ(UIIndicatorController::instance()->FindThink(plates->transform()), nullptr);
        EXPECT_EQ(save->GetDishCount(4), 0);
    }
    // Rebuilt from the save.
    save->SetDishCount(4, 2);
    // A second pile under the same chair has no plates of its own, so the two it holds after
    // Initialize can only come from the count stored for chair 4.
    auto* again = f.Make("Plates2")->AddComponent<ChairDishObjectStack>();
    again->m_parentChair = chair;
    again->Initialize();
    EXPECT_EQ(again->StackCount(), 2);
}

TEST(FarmPile, TakingACropLeavesItInTheFieldAndGivesTheCarrierACopy) {
    test::EngineFixture f;
    f.engine.time().fixedDeltaTime = 1.0f / 60.0f;
    PickupObjectManager* pool = test::CodeItemPool();
    auto* farm = test::MakeStation<FarmObjectStack>(f.engine.scene(), Vec3(0));
    // With two slots and one crop added, RemainCount has to be 1.
    farm->m_slotCount = 2;
    PickupObject* crop = pool->CreatePickupObject(T::Radish);
    // A position away from the farm's origin makes any move into a stacking slot visible in the
    // check after AddStack.
    crop->transform()->SetPosition(Vec3(0.5f, 0, 0.5f));
    std::vector<PickupObject*> harvested;
    // Records the objects the farm reports as harvested, so the test can tell whether it names the
    // grown crop or the copy.
    farm->Initialize([&](PickupObject* c) { harvested.push_back(c); });
    farm->AddStack(crop, false);
    EXPECT_LT(glm::length(crop->transform()->position() - Vec3(0.5f, 0, 0.5f)), 1e-4f)
        << "it stays where it grew";
    EXPECT_EQ(farm->RemainCount(), 1);
    auto carrier = test::MakeCarrier<WorkerController>(f.engine.scene(), "Carrier", Vec3(0.3f, 0, 0));
    f.Frames(2);
    ASSERT_EQ(carrier.Count(), 1) << "the first crop goes at once";
    // Three checks together prove the copy: the carrier holds a different object, it has the same
    // type, and the callback received the original crop exactly once.
    EXPECT_NE(carrier.pile->stackList[0], crop);
    EXPECT_EQ(carrier.pile->stackList[0]->PickupObjectType(), T::Radish);
    EXPECT_EQ(harvested, std::vector<PickupObject*>{crop});
    // The crop no longer counts as stock once it is harvested, even though its object was not
    // handed over.
    EXPECT_EQ(farm->StackCount(), 0);
}

}  // namespace
}  // namespace sakanova
