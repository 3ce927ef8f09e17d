// The money counter: it counts up to collected money in a tenth of a second, shows a payment
// at once, and a count cut short by an exact refresh goes on from the amount on screen.
#include "game/ui/UIGlobal.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/TriggerZone.h"
#include "game/characters/PlayerController.h"
#include "game/effects/Effect.h"
#include "game/effects/EffectManager.h"
#include "game/save/UserDataManager.h"
#include "game/stacks/CarrierTestSupport.h"
#include "game/stacks/ItemTestSupport.h"
#include "game/stacks/MoneyObjectStack.h"
#include "game/ui/UIManager.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

using engine::Vec3;

class MoneyCounter : public ::testing::Test {
  protected:
    void SetUp() override {
        f.engine.time().fixedDeltaTime = 1.0f / 60.0f;
        user = UserDataManager::instance();
        user->SetHaptic(false);
        user->SetMoney(120);
        EffectManager::instance();
        counter = UIManager::instance()->uIGlobal();
        ASSERT_NE(counter, nullptr);
    }
    // The amounts on screen, one per frame, for `frames` frames.
    std::vector<int> Watch(int frames) {
        std::vector<int> shown;
        for (int i = 0; i < frames; ++i) {
            f.Frames(1);
            shown.push_back(counter->curMoney);
        }
        return shown;
    }

    test::EngineFixture f;
    PickupObjectManager* pool = test::CodeItemPool();
    UserDataManager* user = nullptr;
    UIGlobal* counter = nullptr;
};

TEST_F(MoneyCounter, StartsAtTheSavedMoneyWithATargetForFlyingCoins) {
    EXPECT_EQ(counter->curMoney, 120);
    EXPECT_FALSE(counter->Counting());
    ASSERT_NE(counter->MoneyTarget(), nullptr);
    // The target sits in the top-left corner of the interface canvas.
    Vec3 at = counter->MoneyTarget()->position();
    EXPECT_LT(at.x, 0);
    EXPECT_GT(at.y, 0);
}

TEST_F(MoneyCounter, CollectedMoneyCountsUpInATenthOfASecond) {
    user->AddMoneyToStack(5, -1);  // 5 bundles of 10
    engine::GameObject* go = f.Make("MoneyStack");
    go->SetActive(false);
    auto* pile = go->AddComponent<MoneyObjectStack>();
    pile->m_stackColumRow = {2, 2};
    pile->m_moneyStackHeight = 4;
    go->AddComponent<engine::TriggerZone>()->size = Vec3(2);
    go->SetActive(true);
    pile->LoadMoneyStack();
    [[maybe_unused]] auto boss =
        test::MakeCarrier<PlayerController>(f.engine.scene(), "Boss", Vec3(0.2f, 0, 0));

    std::vector<int> shown = Watch(60);
    ASSERT_EQ(user->Money(), 170) << "the pile was collected";
    EXPECT_EQ(shown.back(), 170);
    // From the frame the money was credited, the counter climbs through amounts in between
    // and reaches the sum within seven steps.
    size_t first = 0;
    while (first < shown.size() && shown[first] == 120) ++first;
    ASSERT_LT(first, shown.size());
    EXPECT_LT(shown[first], 170) << "it jumped instead of counting";
    size_t reached = first;
    while (shown[reached] != 170) {
        EXPECT_LE(shown[reached], shown[reached + 1]) << "it never counts down on the way";
        ++reached;
    }
    EXPECT_LE(reached - first, 7u);
}

TEST_F(MoneyCounter, AnExactRefreshStopsTheCountAndTheNextCountGoesOnFromTheScreen) {
    user->SetMoney(1120);
    counter->RefreshGold(false);
    f.Frames(3);
    ASSERT_TRUE(counter->Counting());
    int midway = counter->curMoney;
    EXPECT_GT(midway, 120);
    EXPECT_LT(midway, 1120);

    // A payment tick takes money while the count runs: the exact amount shows at once.
    user->SetMoney(1000);
    int pops = counter->PopCount();
    counter->RefreshGold(true);
    EXPECT_FALSE(counter->Counting());
    EXPECT_EQ(counter->curMoney, 1000);
    EXPECT_EQ(counter->PopCount(), pops + 1) << "the label pops";
    f.Frames(10);
    EXPECT_EQ(counter->curMoney, 1000) << "the stopped count does not come back";

    user->SetMoney(2000);
    counter->RefreshGold(false);
    EXPECT_EQ(counter->prevMoney, 1000);
    f.Frames(1);
    EXPECT_GT(counter->curMoney, 1000);
    EXPECT_LT(counter->curMoney, 1200) << "a count starts from the amount on screen";
    f.Frames(10);
    EXPECT_EQ(counter->curMoney, 2000);
}

TEST_F(MoneyCounter, ACoinShowerHasThirtyToAHundredCoinsAndOnlyTheFirstCarriesTheArrival) {
    struct Case {
        int quantity;
        int coins;
    };
    for (Case c : {Case{1000, 30}, Case{4500, 45}, Case{5000000, 100}}) {
        SCOPED_TRACE(c.quantity);
        int arrivals = 0;
        engine::GameObject* from = f.Make("From", counter->transform());
        counter->GenerateMoneyEffect(
            c.quantity, from->transform(), [&] { ++arrivals; }, 0.0f, false, false);
        f.Seconds(3);
        EXPECT_EQ(arrivals, 1);
        int made = 0;
        for (auto* e : f.engine.scene().FindObjectsOfType<Effect>(true))
            made += e->EffectType() == EffectType::UIFlyMoneyScatter;
        EXPECT_GE(made, c.coins) << "coins made for the shower (pooled ones are reused)";
    }
}

}  // namespace
}  // namespace sakanova
