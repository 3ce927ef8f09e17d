// Buffet cooks: finished dishes set out on the cook's counter on its column-row grid, the cook
// holding a dish while the counter is full, a customer taking the top dish, the saved dishes
// put back, and a counter whose food slot template is missing.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "game/characters/CharacterTestSupport.h"
#include "game/core/VariableManager.h"
#include "game/effects/EffectManager.h"
#include "game/save/UserDataManager.h"
#include "game/stacks/BuffetStack.h"
#include "game/stacks/CarrierTestSupport.h"
#include "game/stacks/CookObjectStack.h"
#include "game/stacks/ItemTestSupport.h"
#include "game/stations/ChefSeat_Buffet.h"
#include "game/stations/StationTestSupport.h"
#include "game/stations/Sushibar_FoodObject.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

using engine::Vec3;
using T = PickupObjectType;
using W = WorkerUpgradeType;

class BuffetCook : public ::testing::Test {
  protected:
    BuffetCook() {
        UserDataManager::instance();
        EffectManager::instance();
        pool = test::CodeItemPool();
        ChefSeat::CookSpeedLv = 1;
        ChefSeat::CookStorageLv = 1;
        test::UseTables({{T::Fish03, T::Sushi03, 1}},
                        {{W::CookSpeedUp, 1, 1}, {W::CookStorageUp, 1, 4}, {W::PlayerSpeedUp, 1, 1}});
        rig = test::MakeSeat<ChefSeat_Buffet, CookObjectStack>(f.engine.scene(), Vec3(0));
        rig.seat->m_fishType = T::Fish03;
        engine::GameObject* counterObject = f.Make("Counter");
        counterObject->transform()->SetPosition(Vec3(0, 1, 3));
        counter = counterObject->AddComponent<BuffetStack>();
        counter->m_height = 0.3f;
        counter->m_stackColumRow = {2, 1};
        counter->m_localEulerAngle = Vec3(0, 90, 0);
        rig.seat->m_buffetStack = counter;
        // What the buffet bar does with a finished dish: into the reserved slot, plate hidden.
        rig.seat->Setting([this](T dish, Sushibar_FoodObject* slot, Vec3) {
            served.push_back(dish);
            slot->SetDish(dish, false);
        });
        rig.seat->Initialize();
        test::Release();
    }
    ~BuffetCook() override { test::Release(); }
    void Stock(int n) {
        for (int i = 0; i < n; ++i) rig.pile->AddStack_OnLoad(pool->CreatePickupObject(T::Fish03), true);
    }
    // Grid point n: two columns 0.75 apart along the counter's right, layers 0.3 up.
    static Vec3 GridPoint(int n) { return Vec3(0, 1, 3) + Vec3(0.75f * (n % 2), 0.3f * (n / 2), 0); }

    test::EngineFixture f;
    PickupObjectManager* pool = nullptr;
    test::SeatRig<ChefSeat_Buffet, CookObjectStack> rig;
    BuffetStack* counter = nullptr;
    std::vector<T> served;
};

TEST_F(BuffetCook, DishesFillTheCounterGridTheFullCounterHoldsTheNextAndATakenDishMakesRoom) {
    Stock(5);
    test::Boss boss = test::MakeBoss(f.engine.scene(), Vec3(0.3f, 0, 0));
    f.Seconds(8);  // 0.5 s to sit, then 1 s a dish at the boss's speed
    ASSERT_EQ(counter->StackCount(), 4) << "the cook storage capacity";
    EXPECT_TRUE(counter->Max());
    EXPECT_EQ(served, std::vector<T>(4, T::Sushi03));
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        Sushibar_FoodObject* slot = counter->foodObjectList[static_cast<size_t>(n)];
        EXPECT_EQ(slot->SushiType, T::Sushi03);
        EXPECT_LT(glm::length(slot->transform()->position() - GridPoint(n)), 1e-4f);
        EXPECT_LT(glm::length(engine::EulerFromQuat(slot->transform()->localRotation()) - Vec3(0, 90, 0)),
                  1e-2f);
    }
    EXPECT_TRUE(rig.seat->cookingComplete) << "the fifth dish waits on the board";
    EXPECT_EQ(boss.player->CharacterState(), CharacterState::Cook);

    // A customer takes the top dish: the held one goes out at once on a new slot at point 3.
    Sushibar_FoodObject* taken = rig.seat->PickupFood();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->SushiType, T::Sushi03);
    EXPECT_EQ(rig.seat->BuffetStackCount(), 3);
    f.Frames(2);
    EXPECT_FALSE(rig.seat->cookingComplete);
    ASSERT_EQ(counter->StackCount(), 4);
    EXPECT_NE(counter->GetFoodObject(), taken) << "the taken slot is the customer's";
    EXPECT_LT(glm::length(counter->GetFoodObject()->transform()->position() - GridPoint(3)), 1e-4f);
    EXPECT_EQ(served.size(), 5u);
}

TEST_F(BuffetCook, SavedDishesGoBackOnTheCounterUpToItsCapacity) {
    rig.seat->Load_Food(6);
    ASSERT_EQ(rig.seat->BuffetStackCount(), 4);
    for (Sushibar_FoodObject* slot : counter->foodObjectList) {
        EXPECT_EQ(slot->SushiType, T::Sushi03) << "the dish of its fish";
        ASSERT_FALSE(slot->m_pickupObjects.empty());
        EXPECT_FALSE(slot->m_pickupObjects.front()->gameObject()->activeSelf())
            << "plates hidden on a buffet";
    }
    while (rig.seat->PickupFood()) {
    }
    EXPECT_EQ(rig.seat->BuffetStackCount(), 0);
    EXPECT_EQ(rig.seat->PickupFood(), nullptr) << "an empty counter gives nothing";
}

TEST_F(BuffetCook, WithoutAFoodSlotTemplateTheCookWaitsAndSaysWhy) {
    VariableManager::instance()->FoodObject = "Prefab/NoSuchSlot";
    Stock(1);
    test::MakeBoss(f.engine.scene(), Vec3(0.3f, 0, 0));  // he sits and cooks
    f.Seconds(4);
    EXPECT_EQ(counter->StackCount(), 0);
    EXPECT_TRUE(served.empty());
    EXPECT_TRUE(rig.seat->cookingComplete) << "the dish is kept on the board";
    auto lines = engine::Log::Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.rfind("BuffetStack : no food slot from 'Prefab/NoSuchSlot'", 0) == 0;
                            }),
              1)
        << "said once, not every frame the cook waits";
    VariableManager::instance()->FoodObject = "Prefab/FoodObject";
    f.Frames(2);
    EXPECT_EQ(counter->StackCount(), 1) << "a good template and the dish goes out";
}

}  // namespace
}  // namespace sakanova
