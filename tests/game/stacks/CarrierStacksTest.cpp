// The piles characters carry: capacities from the upgrade table, the boss's refusals and
// forced adds, a dismissed server's full pile, a customer's tray, and the swaying chain.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "game/characters/CustomerContoller.h"
#include "game/characters/PlayerController.h"
#include "game/characters/ServingWorkerController.h"
#include "game/core/VariableManager.h"
#include "game/effects/Jiggle.h"
#include "game/save/UserDataManager.h"
#include "game/stacks/CarrierTestSupport.h"
#include "game/stacks/CarryCapacity.h"
#include "game/stacks/CustomerStack.h"
#include "game/stacks/ItemTestSupport.h"
#include "game/stacks/PickupObject.h"
#include "game/stacks/PlayerStack.h"
#include "game/stacks/ServingStack.h"
#include "game/stations/Sushibar_FoodObject.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

using engine::Vec3;
using T = PickupObjectType;

// A half goes to the nearer even number: 4.5 gives 4 but 5.5 gives 6, and -1.5 gives -2.
// Not-a-number gives 0, so such an ability means nothing can be carried.
TEST(CarryCapacityRounding, HalvesGoToTheEvenNeighbour) {
    struct Case {
        float ability;
        int capacity;
    };
    for (Case c : {Case{4.5f, 4}, Case{5.5f, 6}, Case{4.4f, 4}, Case{4.6f, 5}, Case{0.5f, 0}, Case{1.5f, 2},
                   Case{2.5f, 2}, Case{0, 0}, Case{-0.5f, 0}, Case{-1.5f, -2}, Case{7, 7},
                   Case{std::numeric_limits<float>::quiet_NaN(), 0}})
        EXPECT_EQ(CarryCapacity::RoundHalfToEven(c.ability), c.capacity) << c.ability;
}

// The carry levels are static and outlive a test, so they are set to 1 both before and after each
// one; otherwise a test that raises them would change the capacities in whatever runs next.
class CarrierStacks : public ::testing::Test {
  protected:
    CarrierStacks() {
        PlayerController::PlayerCarryLv = 1;
        ServingWorkerController::ServingCarryLv = 1;
    }
    ~CarrierStacks() override {
        PlayerController::PlayerCarryLv = 1;
        ServingWorkerController::ServingCarryLv = 1;
    }
    PickupObject* Item(T type = T::Fish01) { return pool->CreatePickupObject(type); }
    int Ticks() { return f.engine.services().haptics->ticks; }

    test::EngineFixture f;
    // Declared after f because members are set up in order: the engine exists before the pool is
    // asked for.
    PickupObjectManager* pool = test::CodeItemPool();
};

TEST_F(CarrierStacks, TheBossCarriesHisRoundedCarryAbility) {
    // All four abilities are halves, so each shows the rounding: the boss gets 4 and 6, the server
    // 2 and 4.
    test::UseWorkerAbilities({{WorkerUpgradeType::PlayerCarryUp, 1, 4.5f},
                              {WorkerUpgradeType::PlayerCarryUp, 2, 5.5f},
                              {WorkerUpgradeType::ServingCarryUp, 1, 2.5f},
                              {WorkerUpgradeType::ServingCarryUp, 2, 3.5f}});
    struct Case {
        int level;
        int boss, server;
    };
    // A level without a table row gives a capacity of 0, and the pile then counts as full while
    // empty.
    for (Case c : {Case{1, 4, 2}, Case{2, 6, 4}, Case{3, 0, 0}}) {  // level 3 is not in the table
        SCOPED_TRACE(c.level);
        PlayerController::PlayerCarryLv = c.level;
        ServingWorkerController::ServingCarryLv = c.level;
        auto boss = test::MakeCarrier<PlayerController, PlayerStack>(f.engine.scene(), "Boss", Vec3(0));
        auto server =
            test::MakeCarrier<ServingWorkerController, ServingStack>(f.engine.scene(), "Server", Vec3(0));
        // Ten offers exceed the largest capacity, 6, so the count stops at the capacity itself.
        for (int i = 0; i < 10; ++i) {
            boss.worker->AddPickupItem(Item());
            server.worker->AddPickupItem(Item());
        }
        EXPECT_EQ(boss.Count(), c.boss);
        EXPECT_EQ(server.Count(), c.server);
        EXPECT_TRUE(boss.pile->Max());
        EXPECT_EQ(boss.pile->RemainCount(), 0);
    }
}

TEST_F(CarrierStacks, AFullBossRefusesWithoutATickButTakesATunaByForce) {
    test::UseWorkerAbilities({{WorkerUpgradeType::PlayerCarryUp, 1, 2}});
    auto boss = test::MakeCarrier<PlayerController, PlayerStack>(f.engine.scene(), "Boss", Vec3(0));
    boss.pile->AddStack(Item(), false);
    EXPECT_EQ(boss.pile->RemainCount(), 1);
    boss.pile->AddStack(Item(), false);
    EXPECT_EQ(Ticks(), 2);
    // A refused item is left as it was: no tick, no place in the pile and no target transform.
    PickupObject* refused = Item();
    boss.pile->AddStack(refused, false);
    EXPECT_EQ(boss.Count(), 2);
    EXPECT_EQ(Ticks(), 2);
    EXPECT_EQ(refused->TargetTransform(), nullptr);

    // Force skips the capacity check: the tuna becomes the third item on a pile for 2, lands on
    // top and gives its tick like an ordinary add.
    boss.worker->AddPickupItemForce(Item(T::Tuna));
    EXPECT_EQ(boss.Count(), 3);
    EXPECT_EQ(Ticks(), 3);
    EXPECT_EQ(boss.pile->stackList.back()->PickupObjectType(), T::Tuna);
}

TEST_F(CarrierStacks, AVibrationSwitchedOffGivesNoTicks) {
    test::UseWorkerAbilities({{WorkerUpgradeType::PlayerCarryUp, 1, 5}});
    UserDataManager::instance()->SetHaptic(false);
    auto boss = test::MakeCarrier<PlayerController, PlayerStack>(f.engine.scene(), "Boss", Vec3(0));
    boss.pile->AddStack(Item(), false);
    EXPECT_EQ(boss.Count(), 1);
    EXPECT_EQ(Ticks(), 0);
}

TEST_F(CarrierStacks, ADismissedServerIsFullWhateverHeHolds) {
    test::UseWorkerAbilities({{WorkerUpgradeType::ServingCarryUp, 1, 4}});
    auto server =
        test::MakeCarrier<ServingWorkerController, ServingStack>(f.engine.scene(), "Server", Vec3(0));
    // The pile learns of the dismissal through this pointer, which the test has to set itself.
    server.pile->m_servingWorker = server.worker;
    server.worker->AddPickupItem(Item());
    EXPECT_FALSE(server.pile->Max());
    // With 1 item of 4 the pile has room, yet Fire makes Max() true, and the next item is turned
    // away.
    server.worker->EmployState = EmployState::Fire;
    EXPECT_TRUE(server.pile->Max());
    server.worker->AddPickupItem(Item());
    EXPECT_EQ(server.Count(), 1);
}

TEST_F(CarrierStacks, ACarriedPileIsAChainOfLinksThatSurvivesBeingEmptied) {
    auto boss = test::MakeCarrier<PlayerController>(f.engine.scene(), "Boss", Vec3(0));
    boss.pile->m_height = 0.3f;
    boss.pile->AddStack(Item(), true);
    ASSERT_EQ(boss.pile->jiggleList.size(), 1u);  // one item, one link
    for (int i = 0; i < 2; ++i) boss.pile->AddStack(Item(), true);
    ASSERT_EQ(boss.pile->jiggleList.size(), 3u);
    // Each OT link hangs from the one before it and carries a P child that holds the item. Offsets
    // are therefore relative: on a straight chain the third link sits 0.3 from the second and 0.6
    // from the base, and turning a lower link moves everything above it.
    for (int i = 0; i < 3; ++i) {
        engine::Transform* link = boss.pile->jiggleList[i]->transform();
        EXPECT_EQ(link->gameObject()->name(), "OT");
        EXPECT_EQ(link->parent(),
                  i == 0 ? boss.pile->transform() : boss.pile->jiggleList[i - 1]->transform());
        EXPECT_EQ(link->localPosition(), i == 0 ? Vec3(0) : Vec3(0, 0, 0.3f));
        EXPECT_EQ(boss.pile->transformList[i]->gameObject()->name(), "P");
        EXPECT_EQ(boss.pile->transformList[i]->parent(), link);
        EXPECT_EQ(boss.pile->stackList[i]->transform()->parent(), boss.pile->transformList[i]);
    }
    // Emptying lets the items go but keeps all 3 links, so the next item finds one ready instead
    // of lengthening the chain.
    boss.pile->Initialize(boss.worker->transform());
    EXPECT_EQ(boss.Count(), 0);
    EXPECT_EQ(boss.pile->jiggleList.size(), 3u);
    boss.pile->AddStack(Item(), true);
    EXPECT_EQ(boss.pile->jiggleList.size(), 3u);  // links are reused
}

TEST_F(CarrierStacks, ACarriedPileSwaysOnlyWhenItsCarrierMoves) {
    f.engine.time().fixedDeltaTime = 1.0f / 60.0f;
    auto boss = test::MakeCarrier<PlayerController>(f.engine.scene(), "Boss", Vec3(0));
    // Links follow one another along local z, so a quarter turn about x points the chain up and
    // makes link->forward() its direction.
    boss.pile->transform()->SetLocalEulerAngles(Vec3(-90, 0, 0));  // the chain grows upwards
    boss.pile->m_height = 0.3f;
    boss.pile->AddStack(Item(), true);
    engine::Transform* link = boss.pile->jiggleList[0]->transform();
    f.Frames(60);
    EXPECT_GT(glm::dot(link->forward(), Vec3(0, 1, 0)), 0.9999f) << "standing still, the pile stays upright";
    // Lowest cosine of the angle to the vertical seen so far, 1 being upright. Keeping the lowest
    // of 30 frames catches the lean whichever frame it peaks in; 0.998 is about 3.6 degrees.
    float leastUpright = 1;
    for (int i = 0; i < 30; ++i) {
        boss.MoveTo(boss.worker->transform()->position() + Vec3(0.1f, 0, 0));  // 6 units per second
        f.Frames(1);
        leastUpright = std::min(leastUpright, glm::dot(link->forward(), Vec3(0, 1, 0)));
    }
    EXPECT_LT(leastUpright, 0.998f) << "walking, it leans";
    // The carrier walks towards +x, so a pile that trails him points towards -x.
    EXPECT_LT(link->forward().x, 0.0f) << "behind the carrier";
}

TEST_F(CarrierStacks, ATraysTypesFollowItsFoodSlotsAndItsPointsAreReused) {
    engine::GameObject* go = f.Make("Customer");
    go->AddComponent<CustomerContoller>();
    auto* tray = f.Make("Tray", go->transform())->AddComponent<CustomerStack>();
    tray->m_height = 0.1f;
    auto food = [&](T type) {
        auto* slot = f.Make("Food")->AddComponent<Sushibar_FoodObject>();
        slot->SetDish(type, true);
        return slot;
    };
    tray->AddStackFoodObject(food(T::Sushi02));
    tray->AddStackFoodObject(food(T::Sushi01));
    Sushibar_FoodObject* top = food(T::Sushi01);
    tray->AddStackFoodObject(top);
    EXPECT_EQ(tray->StackCount(), 3);
    // Listed from bottom to top: Sushi02 is 51 and Sushi01 is 50.
    EXPECT_EQ(tray->FoodTypeList(), (std::vector<int>{51, 50, 50}));
    EXPECT_EQ(top->transform()->parent(), tray->transformList[2]);
    // Points rise along y here, by m_height each, so the third is at 2 x 0.1.
    EXPECT_EQ(tray->transformList[2]->localPosition(), Vec3(0, 0.2f, 0));
    // A tray is not full and yet reports no remaining room, so neither answer can be worked out
    // from the other.
    EXPECT_FALSE(tray->Max());
    EXPECT_EQ(tray->RemainCount(), 0);
    EXPECT_FALSE(tray->IsGetFish());  // counts food slots, holds no items

    EXPECT_EQ(tray->PickupFood(), top);
    // Two entries were 50; dropping every entry of the type would leave the list out of step with
    // the dish still on the tray.
    EXPECT_EQ(tray->FoodTypeList(), (std::vector<int>{51, 50}));  // one entry of that type leaves

    tray->Initialize();  // the customer goes back to the pool
    EXPECT_EQ(tray->StackCount(), 0);
    EXPECT_TRUE(tray->FoodTypeList().empty());
    // The three points made before the reset serve again, so the list stays at 3 and the top dish
    // sits on the last.
    for (int i = 0; i < 3; ++i) tray->AddStackFoodObject(food(T::Sushi03));
    EXPECT_EQ(tray->transformList.size(), 3u);
    EXPECT_EQ(tray->PickupFood()->transform()->parent(), tray->transformList[2]);
}

TEST_F(CarrierStacks, ATrayRebuiltFromTheSaveMissingItsFoodSlotTemplateSaysSo) {
    // With no template at this path LoadFoodList can build no slot for its two dishes: the tray
    // must stay empty and a logged line must name CustomerStack, so the loss is not silent.
    VariableManager::instance()->FoodObject = "Prefab/NoSuchFoodSlot";
    auto* tray = f.Make("Tray")->AddComponent<CustomerStack>();
    tray->LoadFoodList({50, 51});
    EXPECT_EQ(tray->StackCount(), 0);
    bool said = false;
    for (const std::string& line : engine::Log::Lines())
        said |= line.find("CustomerStack") != std::string::npos;
    EXPECT_TRUE(said);
}

}  // namespace
}  // namespace sakanova
