// Money piles: the grid, payments onto a full grid, rebuilding from the save and the boss's
// collecting; and the counter's till that pays onto its pile.
#include "game/stacks/MoneyObjectStack.h"

#include <gtest/gtest.h>

#include "engine/physics/TriggerZone.h"
#include "game/characters/PlayerController.h"
#include "game/characters/ServingWorkerController.h"
#include "game/core/VariableManager.h"
#include "game/save/UserDataManager.h"
#include "game/stacks/CarrierTestSupport.h"
#include "game/stacks/ItemTestSupport.h"
#include "game/stacks/PickupObject.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

using engine::Vec3;

// Items are built in code, so these tests do not depend on templates. The engine and pool members
// exist before SetUp runs, and SetUp then brings the zone step, haptics and money to known values.
class MoneyPile : public ::testing::Test {
  protected:
    void SetUp() override {
        f.engine.time().fixedDeltaTime = 1.0f / 60.0f;
        user = UserDataManager::instance();
        user->SetHaptic(false);
        // The collecting tests compare the balance with exact amounts, so it has to start from
        // zero.
        user->SetMoney(0);
    }
    // A counter pile of columns × rows × layers at `at`, with a 2 × 2 × 2 zone.
    MoneyObjectStack* MakePile(int columns, int rows, int layers, const Vec3& at = Vec3(0)) {
        engine::GameObject* go = f.Make("MoneyStack");
        go->transform()->SetPosition(at);
        go->SetActive(false);  // the grid is made on waking, with the editor values in place
        // The component is added while the object is inactive, and the fields are filled in before
        // SetActive(true). The capacity is the product of the three sizes: 2 columns, 3 rows and 4
        // layers give 24 slots.
        auto* pile = go->AddComponent<MoneyObjectStack>();
        pile->m_stackColumRow = {columns, rows};
        pile->m_moneyStackHeight = layers;
        pile->m_height = 0.1f;
        pile->m_direction = Direction::Up;
        pile->m_direction2 = Direction::Right;
        pile->m_direction3 = Direction::Forward;
        go->AddComponent<engine::TriggerZone>()->size = Vec3(2);
        go->SetActive(true);
        return pile;
    }
    // Every pile from MakePile is read and written under the key -1, so piles made in one test
    // share a single saved count.
    int Saved() { return user->GetMoneyStack(-1); }
    void Land() { f.Seconds(3); }

    test::EngineFixture f;
    PickupObjectManager* pool = test::CodeItemPool();
    UserDataManager* user = nullptr;
};

// Slots fill by column first, then row, then layer. In this 2 × 3 × 4 grid, slot 23 is 3 × 6 + 2 ×
// 2 + 1: layer 3, row 2, column 1, which lies 0.75 right, 0.7 forward and 0.3 up from the base.
TEST_F(MoneyPile, TheGridLaysSlotsByColumnRowAndLayer) {
    MoneyObjectStack* pile = MakePile(2, 3, 4, Vec3(1, 0, 2));
    ASSERT_EQ(pile->m_stackCount, 24);
    ASSERT_EQ(pile->transformList.size(), 24u);
    struct Case {
        int n;
        Vec3 at;
    };
    // Columns 0.75 apart along right, rows 0.35 along forward, layers 0.1 up.
    for (Case c : {Case{0, {1, 0, 2}}, Case{1, {1.75f, 0, 2}}, Case{2, {1, 0, 2.35f}},
                   Case{5, {1.75f, 0, 2.7f}}, Case{6, {1, 0.1f, 2}}, Case{23, {1.75f, 0.3f, 2.7f}}}) {
        SCOPED_TRACE(c.n);
        EXPECT_LT(glm::length(pile->transformList[c.n]->position() - c.at), 1e-4f);
        // The calculated position has to agree with the slot's transform, since bundles are
        // parented to the transforms.
        EXPECT_LT(glm::length(pile->SlotPosition(c.n) - c.at), 1e-4f);
    }
}

// A bundle is worth 10 and the remainder is dropped, not kept for the next payment: the 5 left
// from 25 does not join the 9 to make a bundle. A negative payment makes none and takes none away.
TEST_F(MoneyPile, APaymentBecomesWholeBundlesCountedInTheSave) {
    MoneyObjectStack* pile = MakePile(2, 2, 60);
    struct Case {
        int payment, bundles;
    };
    int total = 0;
    for (Case c : {Case{25, 2}, Case{9, 0}, Case{10, 1}, Case{-30, 0}}) {
        SCOPED_TRACE(c.payment);
        EXPECT_EQ(pile->PayMoney(c.payment, Vec3(3, 0, 0)), c.bundles);
        total += c.bundles;
        // Checked before anything has landed: the save and the pile both count a bundle as soon as
        // it is paid.
        EXPECT_EQ(Saved(), total);
        EXPECT_EQ(pile->StackCount(), total);
    }
    Land();
    for (PickupObject* b : pile->stackList) EXPECT_EQ(b->PickupObjectState(), PickupObjectState::Idle);
}

TEST_F(MoneyPile, The241stBundleFliesToTheTopAndVanishesYetIsCountedAndCollected) {
    MoneyObjectStack* pile = MakePile(2, 2, 60);
    ASSERT_EQ(pile->m_stackCount, 240);
    pile->PayMoney(2400, Vec3(3, 0, 0));
    EXPECT_EQ(pile->RemainCount(), 0);
    // A full grid still does not report itself as full, which is why the next payment is accepted.
    EXPECT_FALSE(pile->Max());
    pile->PayMoney(10, Vec3(3, 0, 0));
    EXPECT_EQ(Saved(), 241);
    ASSERT_EQ(pile->overStackList.size(), 1u);
    EXPECT_EQ(pile->overStackList.front()->TargetTransform(), pile->transformList[239]) << "the top slot";
    // Read while the extra bundle is in the air, so its return on landing is the one change the
    // later count can show.
    int inUse = pool->UseCount();
    Land();
    EXPECT_TRUE(pile->overStackList.empty());
    EXPECT_EQ(pool->UseCount(), inUse - 1) << "it went back to the pool on landing";
    EXPECT_EQ(pile->StackCount(), 240);

    // Collecting: the first take of 9 starts with one extra bundle at the top slot, then
    // eight from the grid; all nine are credited.
    VariableManager::instance()->MoneyPickupCount = {9, 9};
    [[maybe_unused]] auto boss =
        test::MakeCarrier<PlayerController>(f.engine.scene(), "Boss", Vec3(0.2f, 0, 0.2f));
    int before = pool->UseCount();
    // Registered on entering; the first take comes once MoneyPickupInterval (0.02 s) has run out.
    f.Frames(1);
    EXPECT_EQ(Saved(), 241);
    f.Frames(1);
    // The save drops by nine, 241 to 232, and the balance gains 9 × 10 = 90. The grid loses eight,
    // 240 to 232, as the ninth bundle was the one counted above it.
    EXPECT_EQ(Saved(), 232);
    EXPECT_EQ(user->Money(), 90);
    EXPECT_EQ(pile->StackCount(), 232);
    // The eight bundles from the grid are still on their way to the boss and so still in use; the
    // extra one alone raises the number.
    EXPECT_EQ(pool->UseCount(), before + 1) << "one extra bundle made for the count above the grid";
}

TEST_F(MoneyPile, RebuildingShowsNoMoreThanTheGridHolds) {
    struct Case {
        int saved, shown;
    };
    // The last case saves more than the 24 slots hold: 24 bundles are shown while the save keeps
    // all 31.
    for (Case c : {Case{0, 0}, Case{7, 7}, Case{24, 24}, Case{31, 24}}) {
        SCOPED_TRACE(c.saved);
        // The cases share one saved count, so what the previous case left has to be removed before
        // the next amount is added.
        user->RemoveMoneyToStack(Saved(), -1);
        user->AddMoneyToStack(c.saved, -1);
        MoneyObjectStack* pile = MakePile(2, 3, 4);
        pile->LoadMoneyStack();
        EXPECT_EQ(pile->StackCount(), c.shown);
        EXPECT_EQ(Saved(), c.saved) << "rebuilding changes nothing saved";
        for (int i = 0; i < pile->StackCount(); ++i)
            EXPECT_EQ(pile->stackList[i]->transform()->parent(), pile->transformList[i]);
    }
}

TEST_F(MoneyPile, TakesGrowFrom9To20BundlesAndStartLowAgainAfterLeaving) {
    // The default curve runs linearly from 0 at 0 to 1 at 1 over MoneyPickupCountIncreaseTime (5 s).
    VariableManager::instance()->MoneyPickupAnimationCurve =
        engine::AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});
    // Large enough not to run dry: even 20 bundles in each of the 360 frames come to 7200, so no
    // take is cut short by the save.
    user->AddMoneyToStack(100000, -1);
    MoneyObjectStack* pile = MakePile(2, 2, 60);
    pile->LoadMoneyStack();
    [[maybe_unused]] auto boss =
        test::MakeCarrier<PlayerController>(f.engine.scene(), "Boss", Vec3(0.2f, 0, 0.2f));
    std::vector<int> takes;
    int last = Saved();
    // Six seconds go past the five-second growth, so the last take is at the high end.
    for (int frame = 0; frame < 60 * 6; ++frame) {
        f.Frames(1);
        if (Saved() != last) takes.push_back(last - Saved());
        last = Saved();
    }
    ASSERT_GT(takes.size(), 10u);
    EXPECT_EQ(takes.front(), 9);
    EXPECT_EQ(takes.back(), 20);
    for (size_t i = 1; i < takes.size(); ++i) EXPECT_GE(takes[i], takes[i - 1]) << i;
    EXPECT_EQ(user->Money(), 10 * (100000 - Saved())) << "every take credits exactly what it removed";

    boss.MoveTo(Vec3(20, 0, 0));
    // Gives the zone time to notice that he has left; the growth starts over only after leaving.
    f.Frames(2);
    boss.MoveTo(Vec3(0.2f, 0, 0.2f));
    last = Saved();
    for (int frame = 0; frame < 10 && Saved() == last; ++frame) f.Frames(1);
    EXPECT_EQ(last - Saved(), 9) << "back at the low end";
}

TEST_F(MoneyPile, OnlyTheBossCollects) {
    user->AddMoneyToStack(5, -1);
    MoneyObjectStack* pile = MakePile(2, 2, 60);
    pile->LoadMoneyStack();
    [[maybe_unused]] auto server =
        test::MakeCarrier<ServingWorkerController>(f.engine.scene(), "Server", Vec3(0.2f, 0, 0.2f));
    f.Seconds(2);
    EXPECT_EQ(Saved(), 5);
    EXPECT_EQ(pile->StackCount(), 5);
    // The serving worker stands in the zone, yet he is not even registered, so no timer runs for
    // him.
    EXPECT_TRUE(pile->enterHumanDictionary.empty());
    [[maybe_unused]] auto boss =
        test::MakeCarrier<PlayerController>(f.engine.scene(), "Boss", Vec3(-0.2f, 0, 0.2f));
    f.Seconds(1);
    // Five bundles are fewer than the low end of 9, so the take is cut to what is there and
    // credits 50.
    EXPECT_EQ(Saved(), 0);
    EXPECT_EQ(user->Money(), 50);
    EXPECT_EQ(pile->StackCount(), 0);
}

}  // namespace
}  // namespace sakanova
