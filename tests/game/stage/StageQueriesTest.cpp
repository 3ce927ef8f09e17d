// The running game's questions to the stage: money by bar level, offline earnings, the menu,
// free chef seats and chairs, and the upgrade levels it sets.
#include <gtest/gtest.h>

#include <set>

#include "engine/prefs/MemoryPrefsStore.h"
#include "game/characters/PlayerController.h"
#include "game/core/GameManager.h"
#include "game/effects/EffectManager.h"
#include "game/save/UserDataManager.h"
#include "game/seating/ChairSeat.h"
#include "game/stacks/ObjectStack.h"
#include "game/stage/StageTestSupport.h"
#include "game/stations/ChefSeat.h"
#include "game/stations/Menu.h"
#include "game/stations/Sushibar.h"
#include "game/travel/Travel.h"
#include "support/EngineFixture.h"
#include "support/GameHarness.h"

namespace sakanova {
namespace {

class StageQueries : public ::testing::Test {
  protected:
    test::EngineFixture f;
    // Built from f.engine, so it has to stay declared after f; members are initialised in
    // declaration order.
    test::MiniStage s{f.engine};
    Stage& stage() { return *s.stage; }
};

TEST_F(StageQueries, OfflineIncomeIsTheLevelsRateTimesTheMinutesCappedAtItsMaximum) {
    struct Case {
        const char* what;
        int sushibarLv;
        float perMinute;
        int max;
        int minutes;
        int income;
    };
    // At 2.5 a minute, 90 minutes earn 225, which a maximum of 200 cuts to 200 and one of 1000
    // leaves alone. In the last row the product is 2e15, far beyond an int, so the cap has to
    // apply before the value is converted.
    const Case cases[] = {
        {"capped at the maximum", 1, 2.5f, 200, 90, 200},
        {"below the maximum, rounded down", 1, 2.5f, 1000, 90, 225},
        {"no bar yet", 0, 2.5f, 1000, 90, 0},
        {"no time away", 1, 2.5f, 1000, 0, 0},
        {"a clock set back gives nothing, not a debt", 1, 2.5f, 1000, -30, 0},
        {"years away stay at the maximum, never overflowing", 1, 1e6f, 5000, 2000000000, 5000},
    };
    for (const Case& c : cases) {
        // One row is enough, since level 1 reads the first entry and level 0 earns nothing.
        stage().incomeDatas = {IncomeData{c.perMinute, c.max}};
        stage().SushibarLv = c.sushibarLv;
        EXPECT_EQ(stage().GetIncome(c.minutes), c.income) << c.what;
    }
}

TEST_F(StageQueries, PastTheEndOfALevelTableTheLastEntryHolds) {
    stage().vipMoneyList = {{10, 11}, {20, 21}, {30, 31}, {40, 41}};
    stage().tunaMoneyList = {100, 200, 300, 400};
    stage().incomeDatas = {IncomeData{1, 1000}, IncomeData{2, 1000}};
    struct Case {
        int sushibarLv;
        int vip, tuna, income;
    };
    // Level n reads row n - 1, held within the table. Level 7 therefore reads the fourth money
    // row, and level 3 already reads the second and last income row: 10 minutes at 2 give 20.
    // Level 0 still gets the first money row but no income.
    const Case cases[] = {
        {0, 10, 100, 0}, {1, 10, 100, 10}, {3, 30, 300, 20}, {4, 40, 400, 20}, {7, 40, 400, 20}};
    for (const Case& c : cases) {
        stage().SushibarLv = c.sushibarLv;
        EXPECT_EQ(stage().GetVipMoney(), c.vip) << "level " << c.sushibarLv;
        EXPECT_EQ(stage().GetTunaMoney(), c.tuna) << "level " << c.sushibarLv;
        EXPECT_EQ(stage().GetIncome(10), c.income) << "level " << c.sushibarLv;
    }
    // Empty tables give neutral amounts rather than reading past them.
    stage().vipMoneyList.clear();
    stage().tunaMoneyList.clear();
    stage().eatFoodCount.clear();
    EXPECT_EQ(stage().GetVipMoney(), 0);
    EXPECT_EQ(stage().GetTunaMoney(), 0);
    // The neutral amount here is one dish and not zero, unlike the two money tables.
    EXPECT_EQ(stage().GetRandomEatFoodCount(), 1);
}

TEST_F(StageQueries, ACustomerEatsFromTheLowerBoundUpToButNeverTheUpperBound) {
    stage().eatFoodCount = {{1, 3}};
    stage().SushibarLv = 1;
    std::set<int> seen;
    // With two possible values, 500 draws make it practically certain that both turn up, so the
    // exact set comparison checks the missing 3 and the presence of 1 and 2 at once.
    for (int i = 0; i < 500; ++i) seen.insert(stage().GetRandomEatFoodCount());
    EXPECT_EQ(seen, (std::set<int>{1, 2}));
    // Without a bar a customer eats one dish, whatever the table says.
    stage().SushibarLv = 0;
    EXPECT_EQ(stage().GetRandomEatFoodCount(), 1);
}

TEST_F(StageQueries, TheBarLevelIsTheSumOfTheBarsLevels) {
    auto* a = s.Add<Sushibar>("BarA");
    auto* b = s.Add<Sushibar>("BarB");
    // Both levels are set before the stage holds the bars, so the sum has to be asked for with
    // RefreshSushibarLv: 2 plus 3 is 5.
    a->SetLv(2);
    b->SetLv(3);
    stage().sushibars = {a, b};
    stage().RefreshSushibarLv();
    EXPECT_EQ(stage().SushibarLv, 5);
    // A bar raised through its level property tells the stage.
    b->SetSushibarLv(4);
    // The first bar still counts 2 and the second now 4, with no refresh called by the test.
    EXPECT_EQ(stage().SushibarLv, 6);
    b->SetSushibarLv(1);  // never lowered
    EXPECT_EQ(b->SushibarLv(), 4);
}

// Two bars whose chef seats hold `counts` items each; seats without a worker are free.
struct Kitchen {
    // Seats are collected bar by bar, so the index in seats runs on across bars: for {{1, 3}, {3,
    // 2}}, seats[2] is the first seat of the second bar.
    Kitchen(test::MiniStage& s, std::vector<std::vector<int>> counts) {
        for (size_t b = 0; b < counts.size(); ++b) {
            auto* bar = s.Add<Sushibar>("Bar" + std::to_string(b));
            s.stage->sushibars.emplace_back(bar);
            for (size_t i = 0; i < counts[b].size(); ++i) {
                auto* chef = s.Add<ChefSeat>("Chef" + std::to_string(b) + std::to_string(i));
                auto* pile = s.Add<ObjectStack>("Pile", chef->transform());
                chef->m_objectStack.Reset(pile);
                // Null entries are enough because only the length of the pile matters to these
                // tests; code that looks at the items themselves cannot be tested with this
                // helper.
                for (int n = 0; n < counts[b][i]; ++n) pile->stackList.push_back(nullptr);
                bar->Regist(chef);
                seats.push_back(chef);
            }
        }
    }
    std::vector<ChefSeat*> seats;
};

TEST_F(StageQueries, FreeChefSeatsAreCountedAcrossTheBarsInBarOrder) {
    Kitchen k(s, {{0}, {0}});
    // The argument is a one-based position among the free seats, which is why 0 finds nothing
    // below.
    EXPECT_EQ(stage().GetBlankChefSeat(1), k.seats[0]);
    EXPECT_EQ(stage().GetBlankChefSeat(2), k.seats[1]);
    EXPECT_EQ(stage().GetBlankChefSeat(3), nullptr) << "two free seats have no third";
    EXPECT_EQ(stage().GetBlankChefSeat(0), nullptr);
    // A hidden seat (its section not bought) is not free.
    k.seats[0]->gameObject()->SetActive(false);
    // Positions are counted over free seats only, so with the first seat hidden the second one
    // becomes number 1.
    EXPECT_EQ(stage().GetBlankChefSeat(1), k.seats[1]);
}

TEST_F(StageQueries, TheFreeChefSeatWithTheFullestPileIsChosenTheFirstWinningATie) {
    // The piles hold 1, 3, 3 and 2 items. seats[1] and seats[2] tie at 3 and the earlier wins;
    // once it is hidden, seats[2] is the fullest left.
    Kitchen k(s, {{1, 3}, {3, 2}});
    EXPECT_EQ(stage().GetBlankChefSeat(), k.seats[1]);
    k.seats[1]->gameObject()->SetActive(false);
    EXPECT_EQ(stage().GetBlankChefSeat(), k.seats[2]);
    for (ChefSeat* c : k.seats) c->gameObject()->SetActive(false);
    EXPECT_EQ(stage().GetBlankChefSeat(), nullptr);
}

TEST_F(StageQueries, ChairsAreCountedOnBarsAndAFreeOneIsDrawnFromAllOfThem) {
    auto* bar = s.Add<Sushibar>("Bar");
    stage().sushibars.emplace_back(bar);
    std::vector<ChairSeat*> chairs;
    for (int i = 0; i < 3; ++i) {
        chairs.push_back(s.Add<ChairSeat>("Chair" + std::to_string(i)));
        bar->Regist(chairs.back());
    }
    EXPECT_EQ(stage().GetChairCount(), 3);
    std::set<ChairSeat*> drawn;
    // The draw is random, so it is repeated until missing one of three chairs is practically
    // impossible. Comparing whole sets also catches a null result.
    for (int i = 0; i < 200; ++i) drawn.insert(stage().GetSushibarChair());
    EXPECT_EQ(drawn, std::set<ChairSeat*>(chairs.begin(), chairs.end()));
    bar->ChairList.clear();
    EXPECT_EQ(stage().GetSushibarChair(), nullptr);
}

TEST_F(StageQueries, UpgradeLevelsSetInSetUpModeChangeOnlyTheLevel) {
    auto recorder = std::make_unique<engine::MemoryAnalyticsService>();
    // Ownership moves to the engine's services on the next line, so this plain pointer is kept for
    // reading and stays valid only while they hold the recorder.
    engine::MemoryAnalyticsService* analytics = recorder.get();
    f.engine.services().analytics = std::move(recorder);
    EffectManager* effects = EffectManager::instance();
    // Compared with a count taken now, so effects used earlier do not matter.
    int before = effects->UseCount();
    // The last argument selects set-up mode: the level changes, but no effect plays and nothing is
    // reported.
    stage().SetWorkerUpgrade(WorkerUpgradeType::CookSpeedUp, 3, true);
    EXPECT_EQ(ChefSeat::CookSpeedLv, 3);
    stage().SetWorkerUpgrade(WorkerUpgradeType::PlayerCarryUp, 2, true);
    EXPECT_EQ(PlayerController::PlayerCarryLv, 2);
    EXPECT_EQ(effects->UseCount(), before);
    EXPECT_TRUE(analytics->designEvents.empty());

    // Bought for real it is reported, named by kind, stage and step.
    stage().StageLv = 7;
    stage().SetWorkerUpgrade(WorkerUpgradeType::CookSpeedUp, 4, false);
    EXPECT_EQ(ChefSeat::CookSpeedLv, 4);
    EXPECT_EQ(analytics->designEvents, (std::vector<std::string>{"Upgrade:CookSpeedUp:Stage001:Step07"}));
    // These levels are static and outlive the fixture, so they are put back to 1; otherwise later
    // tests in the same process would start with upgraded workers.
    ChefSeat::CookSpeedLv = 1;
    PlayerController::PlayerCarryLv = 1;
}

TEST(StageMenu, ADishAlreadyOnTheMenuIsNeitherShownAgainNorWritten) {
    test::GameHarness h;
    ASSERT_TRUE(h.session->Start());
    ASSERT_TRUE(h.RunUntilInGame());
    Stage* stage = GameManager::instance()->CurrentStage;
    ASSERT_NE(stage, nullptr);
    // The cast is unchecked and holds only as long as the harness runs on the in-memory store; it
    // is needed to reach the write counter.
    auto& prefs = static_cast<engine::MemoryPrefsStore&>(h.engine().prefs());
    EffectManager* effects = EffectManager::instance();
    UserDataManager* user = UserDataManager::instance();

    // Start-up may already have written and used effects, so both counters are compared with their
    // values at this point.
    int writes = prefs.writes(), dust = effects->UseCount();
    stage->SetMenu(PickupObjectType::Sushi02);
    EXPECT_GT(prefs.writes(), writes) << "the new dish is saved";
    EXPECT_EQ(effects->UseCount(), dust + 1) << "dust rises at the board";
    ASSERT_EQ(user->GetOpenSushiMenuCount(), 1);
    Menu* board = stage->menus[0].Get();
    EXPECT_TRUE(board->gameObject()->activeSelf());
    EXPECT_EQ(board->Price, 20);

    // Fresh baselines, so the second call is judged alone: equal counters mean it returned without
    // saving or raising dust.
    writes = prefs.writes();
    dust = effects->UseCount();
    stage->SetMenu(PickupObjectType::Sushi02);
    EXPECT_EQ(prefs.writes(), writes);
    EXPECT_EQ(effects->UseCount(), dust);
    EXPECT_EQ(user->GetOpenSushiMenuCount(), 1);
}

TEST(StageSwitches, TheTravelSpotUnlocksTheNextStageOnlyWhenShown) {
    test::GameHarness h;
    ASSERT_TRUE(h.session->Start());
    ASSERT_TRUE(h.RunUntilInGame());
    Stage* stage = GameManager::instance()->CurrentStage;
    ASSERT_NE(stage, nullptr);
    UserDataManager* user = UserDataManager::instance();
    engine::GameObject* spot = stage->GetTarget("Travel")->gameObject();
    EXPECT_FALSE(spot->activeSelf()) << "assembly hides it";
    // Checked before the spot is shown, so the unlock seen afterwards can only come from
    // SetTravel(true) and not from assembly.
    EXPECT_FALSE(user->IsStageOpen(2));
    stage->SetTravel(true);
    EXPECT_TRUE(spot->activeSelf());
    EXPECT_TRUE(user->IsStageOpen(2));
    stage->SetTravel(false);
    EXPECT_FALSE(spot->activeSelf());
    EXPECT_TRUE(user->IsStageOpen(2)) << "hiding it again locks nothing";
}

}  // namespace
}  // namespace sakanova
