// Paying into a spot: the counter shows the exact money left after every tick, and with the
// interface flight the tick's coin leaves from the counter and lands on the spot's panel.
#include <gtest/gtest.h>

#include "game/effects/EffectManager.h"
#include "game/effects/Effect_Money.h"
#include "game/progress/ProgressTestSupport.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPay.h"

namespace sakanova {
namespace {

class CounterWhilePaying : public ::testing::Test, public test::SpotFixture {
  protected:
    void SetUp() override {
        EffectManager::instance();
        counter = UIManager::instance()->uIGlobal();
        ASSERT_NE(counter, nullptr);
    }
    UIGlobal* counter = nullptr;
};

TEST_F(CounterWhilePaying, EveryTickShowsTheExactMoneyLeft) {
    save().SetMoney(5000);
    counter->RefreshGold(true);
    PayToOpen* spot = MakeSpot(1, 1000);
    spot->OpenCheck();
    StepOn(spot);
    Wait();
    for (int tick = 1; tick <= 4; ++tick) {
        SCOPED_TRACE(tick);
        Ticks(1);
        EXPECT_EQ(save().Money(), 5000 - 100 * tick);
        EXPECT_EQ(counter->curMoney, save().Money()) << "no count while paying";
        EXPECT_FALSE(counter->Counting());
    }
}

TEST_F(CounterWhilePaying, TheInterfaceFlightStartsAtTheCounterAndPaysOnArrival) {
    VariableManager::instance()->payType = PayType::UiToUi;
    save().SetMoney(5000);
    PayToOpen* spot = MakeSpot(1, 1000);
    // Under the boss, as a spot he pays into is, so the camera over him shows its panel.
    spot->transform()->SetPosition(boss.player->transform()->position());
    spot->OpenCheck();
    StepOn(spot);
    Wait();
    Ticks(1);
    StepOff(spot);
    std::vector<Effect_Money*> coins = f.engine.scene().FindObjectsOfType<Effect_Money>();
    ASSERT_EQ(coins.size(), 1u) << "one coin for the tick";
    EXPECT_EQ(coins[0]->start.Get(), counter->MoneyTarget());
    EXPECT_FALSE(coins[0]->worldStart) << "the counter is already on the interface";
    EXPECT_EQ(coins[0]->end.Get(), spot->Panel()->MoneyTarget());
    EXPECT_EQ(coins[0]->money, 100);
    ASSERT_NE(spot->Panel(), nullptr);
    EXPECT_EQ(spot->Panel()->Value, 1000) << "the panel changes when the coin lands";
    Frames(200);
    EXPECT_EQ(spot->Panel()->Value, 900);
}

}  // namespace
}  // namespace sakanova
