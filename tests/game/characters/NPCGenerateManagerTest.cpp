// The customer generator: the spawn timer, the cap drawn from the customer-count table, the
// boost, the pools and the staff figures.
#include <gtest/gtest.h>

#include "game/characters/CustomerContoller.h"
#include "game/characters/NPCGenerateManager.h"
#include "game/characters/PathController.h"
#include "game/core/GameManager.h"
#include "game/data/DataManager.h"
#include "game/data/LoadCustomerCount.h"
#include "game/seating/ChairSeat.h"
#include "game/stage/StageTestSupport.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

// The customer-count table made of the given (min, max) rows instead of the file.
void UseCustomerCounts(std::vector<std::pair<int, int>> rows) {
    // LoadTable here copies the prepared rows into datas and reports success, so each test decides
    // the bounds itself.
    struct Fixed : LoadCustomerCount {
        std::vector<Row> rows;
        bool LoadTable() override {
            datas = rows;
            return true;
        }
    };
    auto table = std::make_unique<Fixed>();
    for (auto [lo, hi] : rows) table->rows.push_back({0, lo, hi});
    DataManager* data = DataManager::instance();
    data->csvtoScripts.clear();
    data->csvtoScripts.push_back(std::move(table));
    data->Load([] {});
}

// Builds a small stage with one visit route, one bar line and one counter line, and makes it the
// current stage for the generator singleton. Tests install a customer-count table, call Start, let
// time pass and compare the counts. Both timer ranges have equal bounds, so every draw has a known
// result: a spawn each second and a new cap every 5 seconds.
class Generator : public ::testing::Test {
  protected:
    Generator() {
        GameManager::instance()->CurrentStage = s.stage;
        engine::GameObject* paths = f.Make("Paths", s.root->transform());
        path = paths->AddComponent<PathController>();
        PathData route;
        route.Routes.emplace_back(f.Make("Start", paths->transform())->transform());
        path->m_customerVisitRoutes = {route};
        // A long line with the bar closed: customers queue instead of leaving at once.
        PathData line;
        line.Routes.emplace_back(f.Make("Head", paths->transform())->transform());
        line.Routes.emplace_back(f.Make("Tail", paths->transform())->transform());
        line.Routes.back()->SetPosition(engine::Vec3(0, 0, 150));
        path->m_watingRoute = {line};
        PathData till;
        till.Routes.emplace_back(f.Make("Till", paths->transform())->transform());
        till.Routes.back()->SetPosition(engine::Vec3(5, 0, 0));
        path->m_watingCounterRoute = {till};
        s.stage->pathController.Reset(path);
        // The routes must be filled in before this call: it builds the slots from them, and a
        // second call would add none.
        path->Initialize();
        gen = NPCGenerateManager::instance();
        gen->m_generateTime = {1, 1};
        gen->m_customerCountRefreshTime = {5, 5};
    }
    void Start() {
        gen->RefreshTime();
        gen->GenerateNPC = true;
    }
    test::EngineFixture f;
    test::MiniStage s{f.engine};
    PathController* path = nullptr;
    NPCGenerateManager* gen = nullptr;
};

TEST_F(Generator, SpawnsOnItsTimerUpToTheCapFromTheCustomerCountTable) {
    struct Case {
        const char* what;
        int min, max;
        float seconds;
        int expected;
    };
    // The generator starts with a spawn due at once and then counts 1 second between spawns. After
    // 2.5 seconds customers have come at about 0, 1 and 2, which makes 3; after 20 seconds the cap
    // decides instead.
    const Case cases[] = {
        {"the first customer comes on the first frame", 4, 4, 1.0f / 60, 1},
        {"then one per interval", 4, 4, 2.5f, 3},
        {"never more than the cap", 4, 4, 20, 4},
        {"equal bounds give the minimum", 2, 2, 20, 2},
        {"a cap of 0 spawns nobody", 0, 0, 20, 0},
    };
    for (const Case& c : cases) {
        UseCustomerCounts({{c.min, c.max}});
        // Clear puts the last case's figures away and also switches GenerateNPC off, so Start has
        // to follow it.
        gen->Clear();
        Start();
        f.Seconds(c.seconds);
        EXPECT_EQ(gen->CustomerCount(), c.expected) << c.what;
        EXPECT_EQ(static_cast<int>(gen->m_useList.size()), c.expected) << c.what;
    }
}

// Thirty frames are half a second, so a running timer would have dropped to about 4.5 by the end.
// It still reads 5 after each frame, because a cap of 0 leads to a new draw on each of them.
TEST_F(Generator, ACapOfZeroIsDrawnAgainEveryFrame) {
    UseCustomerCounts({{0, 0}});
    Start();
    for (int i = 0; i < 30; ++i) {
        f.Frames(1);
        EXPECT_FLOAT_EQ(gen->m_refreshTime, 5) << "frame " << i << ": the refresh timer was drawn again";
        EXPECT_EQ(gen->m_curCustomerCount, 0);
    }
    EXPECT_EQ(gen->CustomerCount(), 0);
}

// The cap of 100 keeps out of the way. In 3.2 seconds an interval of 1 gives spawns at about 0, 1,
// 2 and 3, so 4; an interval of 0.5 gives seven, the last at about 3. Since 3.2 lies well between
// two spawns, a frame of rounding does not change the count.
TEST_F(Generator, ABoostHalvesTheSpawnIntervalButNotTheCapRefresh) {
    UseCustomerCounts({{100, 100}});
    struct Case {
        float boost;
        int spawned;
    };
    for (const Case& c : {Case{1, 4}, Case{2, 7}}) {
        gen->Clear();
        gen->BuffReceiver(BuffType::Boost, c.boost);
        Start();
        f.Seconds(3.2);
        EXPECT_EQ(gen->CustomerCount(), c.spawned) << "boost " << c.boost;
        EXPECT_NEAR(gen->m_refreshTime, 5 - 3.2, 0.05) << "boost " << c.boost;
    }
    gen->BuffReceiver(BuffType::Boost, 1);
}

// CustomerCount leaves out a customer who has gone on to pay, while m_useList still holds the
// figure. The cap is checked against the first number, so with a cap of 2 there can be 3 figures
// in use.
TEST_F(Generator, ACustomerWhoFinishedEatingFreesItsPlaceUnderTheCap) {
    UseCustomerCounts({{2, 2}});
    Start();
    f.Seconds(5);
    ASSERT_EQ(gen->CustomerCount(), 2);
    // One of them sits down and eats the one dish it wanted; the bill sends it to pay.
    CustomerContoller* done = gen->m_customerList.back().Get();
    auto* chair = f.Make("Chair", s.root->transform())->AddComponent<ChairSeat>();
    chair->m_no = 1;
    s.stage->tunaMoneyList = {40};
    done->Load_SetSeat(chair, 0);
    ASSERT_EQ(done->EatFoodMinimumCount(), 1);
    EXPECT_FALSE(done->EatFood(PickupObjectType::Tunadish));
    ASSERT_EQ(done->CustomerState(), CustomerState::Pay);
    EXPECT_EQ(gen->CustomerCount(), 1);
    EXPECT_EQ(gen->m_useList.size(), 2u) << "still walking to pay, still in use";
    f.Seconds(1.1);
    EXPECT_EQ(gen->CustomerCount(), 2);
    EXPECT_EQ(gen->m_useList.size(), 3u);
}

TEST_F(Generator, TheVIPTimerRingsOnceAndWaitsUntilItIsSetAgain) {
    UseCustomerCounts({{0, 0}});
    gen->VIPGenerateTime = {2, 2};
    Start();
    f.Seconds(3);
    EXPECT_LT(gen->m_vipTime, 0) << "run out with nobody listening";
    EXPECT_TRUE(gen->m_useNpcList.empty()) << "and no figure made for it";

    int rings = 0;
    gen->OnVIPTime = [&] {
        ++rings;
        gen->OnVIPTime = nullptr;  // a listener may let go while it is told
    };
    // Sets the timer to 2 seconds again: nothing rings after 1.9, and the ring has come by 2.1.
    gen->RefreshVIPTime();
    f.Seconds(1.9);
    EXPECT_EQ(rings, 0);
    f.Seconds(0.2);
    EXPECT_EQ(rings, 1);
    // The new listener alone does not restart the timer: 10 seconds pass, five times the interval,
    // without a ring.
    gen->OnVIPTime = [&] { ++rings; };
    f.Seconds(10);
    EXPECT_EQ(rings, 1) << "one guest at a time: the timer waits to be set again";
    gen->RefreshVIPTime();
    f.Seconds(2.1);
    EXPECT_EQ(rings, 2);
    // The listener holds a reference to the local rings, so it must be gone before the test body
    // ends.
    gen->OnVIPTime = nullptr;
}

TEST_F(Generator, FiguresCycleThroughThePoolsAndAreNeverDestroyed) {
    UseCustomerCounts({{3, 3}});
    Start();
    f.Seconds(5);
    ASSERT_EQ(gen->m_useList.size(), 3u);
    CustomerContoller* first = gen->m_useList.front().Get();
    HumanController* fisher = gen->HireNPC(CharacterType::Fishing, false);
    ASSERT_NE(fisher, nullptr);
    gen->Clear();
    EXPECT_FALSE(gen->GenerateNPC);
    EXPECT_TRUE(gen->m_useList.empty());
    EXPECT_TRUE(gen->m_useNpcList.empty());
    EXPECT_EQ(gen->m_cacheList.size(), 3u);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(gen->m_cacheWorkerDictionary[CharacterType::Fishing].size(), 1u);
    EXPECT_EQ(gen->CreateCustomerContoller(), first) << "the pool is used before a new copy";
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(gen->HireNPC(CharacterType::Fishing, false), fisher);
    EXPECT_NE(gen->HireNPC(CharacterType::Cooking, false), fisher) << "pools are kept by kind";
}

}  // namespace
}  // namespace sakanova
