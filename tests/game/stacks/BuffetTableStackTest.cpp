// The buffet's food slots on their way: off a cook's counter onto a tray, from the tray onto
// the dining table in front of a chair, eaten, and the emptied slot used again by the counter.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Layer.h"
#include "game/characters/CharacterTestSupport.h"
#include "game/core/VariableManager.h"
#include "game/effects/EffectManager.h"
#include "game/save/UserDataManager.h"
#include "game/seating/ChairSeat_Buffet.h"
#include "game/stacks/BuffetStack.h"
#include "game/stacks/BuffetTableStack.h"
#include "game/stacks/CustomerStack.h"
#include "game/stacks/FoodSlotPool.h"
#include "game/stacks/ItemTestSupport.h"
#include "game/stations/StationTestSupport.h"
#include "game/stations/Sushibar_FoodObject.h"
#include "game/stations/Table_Buffet.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

using engine::Vec3;
using T = PickupObjectType;
using W = WorkerUpgradeType;

class BuffetFood : public ::testing::Test {
  protected:
    BuffetFood() {
        UserDataManager::instance();
        EffectManager::instance();
        test::CodeItemPool();
        test::UseTables({{T::Lobster, T::SteamedLobster, 1}}, {{W::CookStorageUp, 1, 6}});
        room = f.Make("Room");
        tray = f.Make("Tray", room->transform())->AddComponent<CustomerStack>();
        tray->m_height = 0.1f;
        engine::GameObject* tableObject = f.Make("TablePile", room->transform());
        tableObject->transform()->SetPosition(Vec3(4, 0.8f, 0));
        table = tableObject->AddComponent<BuffetTableStack>();
        table->m_height = 0.07f;
        counter = f.Make("Counter", room->transform())->AddComponent<BuffetStack>();
    }
    // A dish of `type` on a fresh slot from the pool, as a cook sets it out.
    Sushibar_FoodObject* Dish(T type) {
        Sushibar_FoodObject* slot = FoodSlotPool::Take(counter, room->transform(), nullptr);
        EXPECT_NE(slot, nullptr) << "the food slot template Prefab/FoodObject gives a slot";
        if (slot) slot->SetDish(type, false);
        return slot;
    }

    test::EngineFixture f;
    engine::GameObject* room = nullptr;
    CustomerStack* tray = nullptr;
    BuffetTableStack* table = nullptr;
    BuffetStack* counter = nullptr;
};

TEST_F(BuffetFood, ATrayComesOntoTheTableTopFirstOnSlotsRisingFromTheBase) {
    std::vector<Sushibar_FoodObject*> dishes = {Dish(T::SteamedLobster), Dish(T::BakedConch),
                                                Dish(T::Eggplant)};
    for (Sushibar_FoodObject* d : dishes) tray->AddStackFoodObject(d);
    ASSERT_EQ(tray->FoodTypeList().size(), 3u);

    table->MoveFood(tray, false);
    EXPECT_EQ(tray->StackCount(), 0);
    EXPECT_TRUE(tray->FoodTypeList().empty()) << "each dish's type leaves the tray with it";
    ASSERT_EQ(table->StackCount(), 3);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(table->foodObjectList[static_cast<size_t>(k)], dishes[static_cast<size_t>(2 - k)])
            << "the top of the tray comes first";
        EXPECT_LT(glm::length(table->foodObjectList[static_cast<size_t>(k)]->transform()->position() -
                              Vec3(4, 0.8f + 0.07f * static_cast<float>(k), 0)),
                  1e-4f);
        ASSERT_FALSE(dishes[static_cast<size_t>(k)]->m_pickupObjects.empty());
        EXPECT_TRUE(dishes[static_cast<size_t>(k)]->m_pickupObjects.front()->gameObject()->activeSelf())
            << "plates show once on the table";
    }

    // Dishes leave from the top; the table slots stay for the next tray.
    EXPECT_EQ(table->PickupFood(), dishes[0]);
    EXPECT_EQ(table->StackCount(), 2);
    EXPECT_EQ(table->transformList.size(), 3u);
    while (table->PickupFood()) {
    }
    EXPECT_EQ(table->PickupFood(), nullptr) << "a bare table gives nothing";
}

TEST_F(BuffetFood, ADishPutOnABareTableGetsItsSlotMadeFirst) {
    // The table's own slots are made only on demand: the first dish must not be seated on a
    // slot that does not exist yet.
    ASSERT_TRUE(table->transformList.empty());
    Sushibar_FoodObject* dish = Dish(T::SteamedLobster);
    table->AddStackFoodObject(dish);
    ASSERT_EQ(table->transformList.size(), 1u);
    EXPECT_EQ(dish->transform()->parent(), table->transformList[0]);
    table->AddStackFoodObject(Dish(T::BakedConch));
    EXPECT_EQ(table->transformList.size(), 2u);
}

TEST_F(BuffetFood, AnEatenDishsSlotIsTheNextOneTheCounterSetsOut) {
    engine::GameObject* tableObject = f.Make("Table", room->transform());
    auto* dining = tableObject->AddComponent<Table_Buffet>();
    engine::GameObject* chairObject = f.Make("Chair", tableObject->transform());
    auto* chair = chairObject->AddComponent<ChairSeat_Buffet>();
    chair->m_buffetTableStack = table;
    dining->Regist(chair);
    dining->Regist(chair);
    EXPECT_EQ(dining->ChairCount(), 1) << "a chair joins its table once";

    Sushibar_FoodObject* dish = Dish(T::SteamedLobster);
    table->AddStackFoodObject(dish);
    chair->Sit = true;
    chair->SetTargetFood(false);
    EXPECT_TRUE(chair->Eat);
    EXPECT_EQ(table->StackCount(), 0);
    EXPECT_EQ(FoodSlotPool::IdleCount(counter), 1) << "the emptied slot waits for the next dish";
    EXPECT_FALSE(dish->gameObject()->activeInHierarchy()) << "hidden while it waits";
    EXPECT_EQ(dish->gameObject()->layer(), static_cast<int>(engine::Layer::RailObject_Blank));

    // Counter, tray and table round the clock: no new slot is built while one is idle.
    ASSERT_TRUE(counter->AddStack(T::SteamedLobster, true));
    EXPECT_EQ(counter->GetFoodObject(), dish) << "the counter takes the idle slot";
    EXPECT_TRUE(dish->gameObject()->activeInHierarchy());
    EXPECT_EQ(dish->SushiType, T::SteamedLobster);
    EXPECT_EQ(FoodSlotPool::IdleCount(counter), 0);
}

TEST_F(BuffetFood, ATrayClearedWithDishesOnItGivesTheSlotsBack) {
    tray->AddStackFoodObject(Dish(T::SteamedLobster));
    tray->AddStackFoodObject(Dish(T::BakedConch));
    tray->Initialize();  // the customer taken from the pool again
    EXPECT_EQ(tray->StackCount(), 0);
    EXPECT_EQ(FoodSlotPool::IdleCount(counter), 2);
    Sushibar_FoodObject* again = FoodSlotPool::Take(counter, room->transform(), nullptr);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsEmpty()) << "a slot comes back empty";
    EXPECT_TRUE(again->m_pickupObjects.empty()) << "its plate and pieces went back to the item pool";
}

}  // namespace
}  // namespace sakanova
