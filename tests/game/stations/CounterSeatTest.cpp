// The pay counter's till: who takes payments how fast, and what a payment leaves behind.
#include "game/stations/CounterSeat.h"
#include "game/ui/UIIndicatorController.h"
#include "game/ui/UIIndicatorThink.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/characters/CharacterTestSupport.h"
#include "game/characters/CustomerContoller.h"
#include "game/effects/EffectManager.h"
#include "game/save/UserDataManager.h"
#include "game/seating/CounterWaitingLine.h"
#include "game/stacks/ItemTestSupport.h"
#include "game/stacks/MoneyObjectStack.h"
#include "game/stations/StationTestSupport.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

using engine::Vec3;

// Runs a real till with its money pile and feeds it one customer at a time. Tests put a worker at
// the seat, call Waiting and time how long the customer stays registered.
class Till : public ::testing::Test {
  protected:
    Till() {
        f.engine.time().fixedDeltaTime = 1.0f / 60.0f;
        UserDataManager::instance()->SetHaptic(false);
        EffectManager::instance();
        test::CodeItemPool();
        rig = test::MakeSeat<CounterSeat, MoneyObjectStack>(f.engine.scene(), Vec3(0));
        rig.pile->m_stackColumRow = {2, 2};
        // The grid is built again because the columns and rows were changed just before.
        rig.pile->BuildGrid();
        rig.seat->Initialize();
        test::Release();
    }
    ~Till() override { test::Release(); }
    // A customer with a bill of `bill` waiting at the head of the counter line.
    CustomerContoller* Waiting(int bill) {
        auto* line = f.Make("CounterLine")->AddComponent<CounterWaitingLine>();
        auto* c = f.Make("Customer")->AddComponent<CustomerContoller>();
        // Puts the customer straight into the line with the bill, skipping the meal that would
        // lead to it.
        c->Load_SetSeat(line, bill);
        // The save keeps its own list of waiting bills. The entry is added here so that a finished
        // payment has one to remove.
        UserDataManager::instance()->AddWaitCounterCustomer(bill);
        // Last, because from here on the till can take the payment, and the line, bill and save
        // entry must be in place.
        rig.seat->RegistPayHuman(c);
        return c;
    }
    // Returns the seconds run until done() holds, 0 if it already does, or -1 at the limit.
    double Until(const std::function<bool()>& done, double limit = 10) {
        for (int i = 0; i <= static_cast<int>(limit * 60); ++i) {
            if (done()) return i / 60.0;
            f.Frames(1);
        }
        return -1;
    }
    bool Seated() const { return rig.seat->State() == ObjectInteractionStayState::Stay; }
    // The till drops its customer when the payment completes. This is also true before one has
    // registered, so it says something only after Waiting.
    bool Paid() const { return !rig.seat->m_currentPayCustomer.Get(); }

    test::EngineFixture f;
    test::SeatRig<CounterSeat, MoneyObjectStack> rig;
};

TEST_F(Till, ThePlayerTakesAPaymentIn1sACashierIn2sBothFasterUnderBoost) {
    // The player needs 1 s and a cashier 2 s, divided by the boost, so a cashier at x2 is as fast
    // as the player without it.
    struct Case {
        bool player;
        float boost;
        double seconds;
    };
    for (Case c : {Case{true, 1, 1.0}, Case{false, 1, 2.0}, Case{true, 2, 0.5}, Case{false, 2, 1.0}}) {
        SCOPED_TRACE(std::string(c.player ? "player" : "cashier") + " x" + std::to_string(c.boost));
        HumanController* worker =
            c.player
                ? static_cast<HumanController*>(test::MakeBoss(f.engine.scene(), Vec3(0.3f, 0, 0)).player)
                : test::MakeHired(f.engine.scene(), "Cashier", Vec3(0.3f, 0, 0));
        // The worker is seated before the customer registers, so walking to the till is not part
        // of the measured time.
        ASSERT_GE(Until([&] { return Seated(); }, 3), 0) << "takes the till";
        rig.seat->m_speed = c.boost;
        // The saved money carries over from case to case, so each one compares with the amount
        // before it: 120 / 10 adds 12 bundles.
        int savedBefore = UserDataManager::instance()->GetMoneyStack(-1);
        CustomerContoller* customer = Waiting(120);
        EXPECT_TRUE(rig.seat->ShowsCounterBubble() == false) << "somebody works the till";
        double took = Until([&] { return Paid(); }, 5);
        EXPECT_NEAR(took, c.seconds, 2.5 / 60);
        EXPECT_EQ(UserDataManager::instance()->GetMoneyStack(-1), savedBefore + 12) << "120 in bundles of 10";
        EXPECT_TRUE(UserDataManager::instance()->GetWaitCounterCustomerList().empty());
        EXPECT_EQ(customer->CustomerState(), CustomerState::Leave);
        // Frees the till for the next case's worker.
        f.engine.scene().DestroyImmediate(worker->gameObject());
        f.Frames(2);
    }
}

TEST_F(Till, AWaitingCustomerShowsTheBubbleUntilPaidAndAWorkerLeavingMidPaymentLosesTheTime) {
    CustomerContoller* customer = Waiting(50);
    EXPECT_TRUE(rig.seat->ShowsCounterBubble()) << "nobody at the till";
    // Looked up anew at each use, because the bubble comes and goes during the test and a kept
    // pointer could be stale.
    auto bubble = [&] { return UIIndicatorController::instance()->FindThink(customer->transform()); };
    ASSERT_NE(bubble(), nullptr) << "the bubble is over the customer";
    EXPECT_EQ(bubble()->ThinkImage(), "Texture/Counter");
    HumanController* first = test::MakeHired(f.engine.scene(), "First", Vec3(0.3f, 0, 0));
    ASSERT_GE(Until([&] { return Seated(); }, 3), 0);
    // 1.5 s of the cashier's 2 s, so the payment is well under way but not done when he goes.
    f.Seconds(1.5);  // three quarters of the payment
    EXPECT_FALSE(Paid());
    EXPECT_TRUE(rig.seat->ShowsCounterBubble()) << "the bubble stays until the payment completes";
    EXPECT_NE(bubble(), nullptr);
    f.engine.scene().DestroyImmediate(first->gameObject());
    f.Frames(2);
    test::MakeHired(f.engine.scene(), "Second", Vec3(0.3f, 0, 0));
    ASSERT_GE(Until([&] { return Seated(); }, 3), 0);
    // If progress were kept, the second cashier would need only the last 0.5 s. He needs all 2 s,
    // as the time spent belongs to the worker's turn at the till and not to the customer.
    double took = Until([&] { return Paid(); }, 5);
    EXPECT_NEAR(took, 2.0, 2.5 / 60) << "the full CounterTime again";
    EXPECT_FALSE(rig.seat->ShowsCounterBubble());
    EXPECT_EQ(bubble(), nullptr) << "paid: the bubble goes";
    // 50 / 10 gives 5 bundles, so the broken-off first try left no money behind.
    EXPECT_EQ(rig.pile->StackCount(), 5);
}

}  // namespace
}  // namespace sakanova

namespace sakanova {
namespace {

// The cash sound plays as the payment completes, once, and not when sound is off.
TEST_F(Till, ATakenPaymentRingsTheTillUnlessSoundIsOff) {
    // The second pass shows that sound off silences the till while the payment itself still goes
    // through.
    for (bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "sound on" : "sound off");
        UserDataManager::instance()->SetSound(sound);
        std::vector<std::string>& played = f.engine.services().audio->played;
        played.clear();
        auto boss = test::MakeBoss(f.engine.scene(), Vec3(0.3f, 0, 0));
        ASSERT_GE(Until([&] { return Seated(); }, 3), 0);
        Waiting(50);
        // Half of the boss's 1 s payment, so a sound played at its start would already be in the
        // list.
        f.Frames(30);
        EXPECT_EQ(std::count(played.begin(), played.end(), "Cash"), 0) << "not before the payment is done";
        ASSERT_GE(Until([&] { return Paid(); }, 5), 0);
        EXPECT_EQ(std::count(played.begin(), played.end(), "Cash"), sound ? 1 : 0);
        // The boss leaves so that the next pass can seat a new one at an empty till.
        f.engine.scene().DestroyImmediate(boss.player->gameObject());
        f.Frames(2);
    }
}

}  // namespace
}  // namespace sakanova
