/*
 * Checks a pile of pooled items: where its slots stand, how an item enters a slot, how the rest
 * close up after a removal, and which item a selector takes out. Items come from the pool through
 * Put and AddStack, either straight into place or with only a target to move to. The slot list and
 * the item list run in parallel, item i belonging to slot i, but the slot list does not shrink
 * with the items. Movement needs frames to run, so a test that removes an item looks at the state
 * both before and after them.
 */
#include "game/stacks/Stack.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/stacks/ItemTestSupport.h"
#include "game/stacks/PickupObject.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

using engine::Vec3;
using T = PickupObjectType;

class StackTest : public ::testing::Test {
  protected:
    StackTest() {
        engine::GameObject* go = f.Make("Pile");
        go->transform()->SetPosition(Vec3(1, 0.5f, 2));
        pile = go->AddComponent<Stack>();
        pile->m_height = 0.25f;
    }
    PickupObject* Put(T type, bool direct = true) {
        PickupObject* item = pool->CreatePickupObject(type);
        pile->AddStack(item, direct);
        return item;
    }
    // Members are initialised in this order and before the constructor body, so the engine stands
    // before the pool is asked for, and the pile is built last.
    test::EngineFixture f;
    PickupObjectManager* pool = test::CodeItemPool();
    Stack* pile = nullptr;
};

TEST_F(StackTest, SlotsRiseStraightUpInWorldSpaceWhateverTheBaseTurns) {
    engine::Transform* base = f.Make("Base", pile->transform())->transform();
    // Tilting the base on three axes separates world from local offsets: a slot placed along the
    // base's own up axis would miss the expected point.
    base->SetLocalEulerAngles(Vec3(60, 30, 10));
    pile->m_stackTransform = base;
    for (int i = 0; i < 4; ++i) Put(T::Fish01);
    ASSERT_EQ(pile->transformList.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // Slot 3, for example, is expected 0.75 above the base along world Y.
        Vec3 expected = base->position() + Vec3(0, 0.25f * i, 0);
        EXPECT_LT(glm::length(pile->transformList[i]->position() - expected), 1e-4f) << i;
        EXPECT_EQ(pile->transformList[i]->gameObject()->name(), "OT");
        EXPECT_EQ(pile->stackList[i]->transform()->parent(), pile->transformList[i]);
    }
    EXPECT_EQ(pile->LastTransform(), pile->transformList[3]);
}

TEST_F(StackTest, AnItemAddedWithoutDirectOnlyLearnsItsSlot) {
    PickupObject* item = Put(T::Fish01, false);
    EXPECT_EQ(item->TargetTransform(), pile->transformList[0]);
    EXPECT_NE(item->transform()->parent(), pile->transformList[0]);
    EXPECT_EQ(pile->StackCount(), 1);
}

TEST_F(StackTest, RemovingTheBottomOfFiveLetsTheRestGlideDownAndKeepsTheTopSlot) {
    PickupObject* bottom = Put(T::Fish02);
    PickupObject* above[4];
    // These start in slots 1 to 4, so taking the bottom item shifts each one index down and gives
    // it a new target.
    for (auto& a : above) a = Put(T::Fish01);
    EXPECT_EQ(pile->GetFish(T::Fish02), bottom);
    ASSERT_EQ(pile->StackCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pile->stackList[i], above[i]);
        EXPECT_EQ(above[i]->PickupObjectState(), PickupObjectState::Move);
        EXPECT_EQ(above[i]->TargetTransform(), pile->transformList[i]);
    }
    f.Frames(60);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(above[i]->PickupObjectState(), PickupObjectState::Idle);
        EXPECT_EQ(above[i]->transform()->parent(), pile->transformList[i]);
        EXPECT_EQ(above[i]->transform()->localPosition(), Vec3(0));
    }
    EXPECT_EQ(pile->transformList.size(), 5u);  // the top slot stays
    // The slot pointer is kept before the next item goes in, so the check below proves the same
    // transform is used again and not an equal new one.
    engine::Transform* top = pile->transformList[4];
    Put(T::Fish03);
    EXPECT_EQ(pile->transformList.size(), 5u);
    EXPECT_EQ(pile->stackList[4]->transform()->parent(), top);  // and is reused
    EXPECT_EQ(pile->LastTransform(), top);
}

TEST_F(StackTest, SelectorsTakeTheTopmostMatchAndProduceCountsAsFishForGetFish) {
    // The pile from bottom to top is Radish, Fish03, Dish, Fish05, Sushi01. Successive GetFish
    // calls therefore take index 3, then index 1, then the radish at index 0.
    PickupObject* radish = Put(T::Radish);
    PickupObject* lowFish = Put(T::Fish03);
    PickupObject* plate = Put(T::Dish);
    PickupObject* highFish = Put(T::Fish05);
    Put(T::Sushi01);
    EXPECT_EQ(pile->GetFishType(), T::Fish03);  // the lowest raw fish
    EXPECT_EQ(pile->GetFish(), highFish);       // topmost fish or produce, under the sushi
    EXPECT_EQ(pile->GetFish(), lowFish);
    EXPECT_FALSE(pile->IsGetFish());  // only produce is left
    EXPECT_TRUE(pile->IsGetFarm());
    EXPECT_EQ(pile->GetFishType(), T::None);
    EXPECT_EQ(pile->GetFish(), radish);
    EXPECT_EQ(pile->GetTuna(), nullptr);
    EXPECT_EQ(pile->GetFish(T::Fish01), nullptr);
    // The dish and the sushi remain, and the two failed selectors just above took neither.
    EXPECT_EQ(pile->StackCount(), 2);  // a selector finding nothing changes nothing
    EXPECT_TRUE(pile->IsGetDish());
    EXPECT_EQ(pile->GetDish(), plate);
    EXPECT_FALSE(pile->IsGetDish());
    EXPECT_EQ(pile->StackCount(), 1);
}

TEST_F(StackTest, AnEmptyPilesLastTransformIsItsBase) {
    EXPECT_EQ(pile->LastTransform(), pile->transform());
    engine::Transform* base = f.Make("Base")->transform();
    pile->m_stackTransform = base;
    EXPECT_EQ(pile->LastTransform(), base);
    EXPECT_FALSE(pile->Max());
    // A remaining count of zero does not mean full for this pile: it is empty and Max is false at
    // the same time.
    EXPECT_EQ(pile->RemainCount(), 0);
}

}  // namespace
}  // namespace sakanova
