/*
 * Checks the save manager's accessors from two sides: what the getters answer from memory, and
 * what the encrypted records in the store hold once decoded. The fixture loads a new save before a
 * test body runs; the test then changes values through the manager and reads them back through the
 * getter, the stored JSON or both. Player values are looked up in "GameData", and stage values in
 * the record of the stage in play, which is "StageData0" until a test moves on. Where a call must
 * change nothing, the store's write counter is compared before and after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "game/core/VariableManager.h"
#include "game/save/SaveTestSupport.h"

namespace sakanova {
namespace {

using test::SaveFixture;
using Json = nlohmann::ordered_json;
using List = std::vector<int>;

// The two Stored helpers take the decoded record without a check, which works because a first load
// has already written both records. They decode afresh on every call, so a copy taken earlier does
// not follow later changes.
class SaveAccessors : public ::testing::Test {
  protected:
    // A failed assertion here keeps the test body from running against a save that never loaded.
    void SetUp() override { ASSERT_TRUE(f.Load()); }
    UserDataManager& s() { return f.save(); }
    Json StoredStage() { return *f.Stored("StageData0"); }
    Json StoredGame() { return *f.Stored("GameData"); }
    SaveFixture f;
};

// A write past the end of a list grows it, and the gap gets that list's own fill value: -1 for bar
// customers and tuna pieces, 0 for dishes, fish and money. Positions count from 1 except for money
// piles, whose index counts from 0. So customer 500 at position 3 gives {-1, -1, 500}, and 6
// bundles at pile 2 give {0, 0, 6}.
TEST_F(SaveAccessors, NumberedListsGrowWithTheirFillValue) {
    struct Case {
        const char* name;
        std::function<void(UserDataManager&)> act;
        std::function<List(UserDataManager&)> read;
        const char* field;
        List expected;
    } cases[] = {
        {"AddSushibarCustomer(3, 500)",
         [](auto& u) { u.AddSushibarCustomer(3, 500); },
         [](auto& u) { return u.GetSushibarCustomerList(); },
         "SushibarCustomerList",
         {-1, -1, 500}},
        {"then RemoveSushibarCustomer(3)",
         [](auto& u) {
             u.AddSushibarCustomer(3, 500);
             u.RemoveSushibarCustomer(3);
         },
         [](auto& u) { return u.GetSushibarCustomerList(); },
         "SushibarCustomerList",
         {-1, -1, -1}},
        {"SetTunaPiece(2, 5)",
         [](auto& u) { u.SetTunaPiece(2, 5); },
         [](auto& u) { return u.GetTunaPieceList(); },
         "TunaPieceCountList",
         {-1, 5}},
        {"SetDishCount(3, 4)",
         [](auto& u) { u.SetDishCount(3, 4); },
         [](auto& u) {
             // Position 9 lies beyond the three entries and must read as 0.
             return List{u.GetDishCount(1), u.GetDishCount(2), u.GetDishCount(3), u.GetDishCount(9)};
         },
         "DishStackList",
         {0, 0, 4, 0}},
        {"AddFishingObject(2) twice",
         [](auto& u) {
             u.AddFishingObject(2);
             u.AddFishingObject(2);
         },
         [](auto& u) {
             return List{u.GetFishingObjectCount(1), u.GetFishingObjectCount(2)};
         },
         "FishingStackCountList",
         {0, 2}},
        {"AddMoneyToStack(6, 2)",
         [](auto& u) { u.AddMoneyToStack(6, 2); },
         [](auto& u) {
             // Index -1 is a pile of its own, stored outside this list, so it stays 0 here.
             return List{u.GetMoneyStack(0), u.GetMoneyStack(1), u.GetMoneyStack(2), u.GetMoneyStack(-1)};
         },
         "MoneyStackCountList",
         {0, 0, 6, 0}},
    };
    for (const auto& c : cases) {
        // A fresh game for each row: rows that use the same list would otherwise see what the row
        // before left in it.
        SaveFixture g;
        ASSERT_TRUE(g.Load());
        c.act(g.save());
        EXPECT_EQ(c.read(g.save()), c.expected) << c.name;
        List stored = (*g.Stored("StageData0"))[c.field].get<List>();
        // Two of the reads also probe a position outside the list and so expect one more 0 than is
        // stored. For dishes the read gives {0, 0, 4, 0} while the record holds {0, 0, 4}.
        List inMemoryField = c.expected;
        if (std::string(c.field) == "DishStackList") inMemoryField = {0, 0, 4};
        if (std::string(c.field) == "MoneyStackCountList") inMemoryField = {0, 0, 6};
        EXPECT_EQ(stored, inMemoryField) << c.name << ": the change must be stored";
    }
}

TEST_F(SaveAccessors, CountersStopAtZeroAndAFruitlessRemoveWritesNothing) {
    s().SetWaitCustomerCount(-3);
    EXPECT_EQ(s().WaitCustomerCount(), 0);
    EXPECT_EQ(StoredStage()["WaitCustomerCount"], 0);

    // The count is taken once, after the write above, so each later check also covers the calls
    // before it.
    int writes = f.prefs().writes();
    s().RemoveFishingObject(1);  // a fishing place with no fish
    EXPECT_EQ(f.prefs().writes(), writes);
    EXPECT_EQ(s().GetFishingObjectCount(1), 0);

    s().RemoveCookIngredientsCount(3);  // none waiting
    EXPECT_EQ(f.prefs().writes(), writes);
    s().RemoveFood(55);  // not on the bar
    EXPECT_EQ(f.prefs().writes(), writes);
    s().RemoveWorkerPosition(CharacterType::Cooking);
    EXPECT_EQ(f.prefs().writes(), writes);
    // Stage 1 is in the open list of a new player.
    s().AddOpenStage(1);  // already open
    EXPECT_EQ(f.prefs().writes(), writes);
}

// A read of an entry the record does not hold answers the default and leaves the record as
// it was, so the next write stores nothing the game never set.
TEST_F(SaveAccessors, ReadingAMissingEntryLeavesTheRecordAlone) {
    struct Case {
        const char* name;
        std::function<int(UserDataManager&)> read;
        int expected;
    };
    // Position 0 is below the first fishing place, and -1 is the answer for a spot with no
    // remaining price on record, since 0 could be a real remainder.
    const Case cases[] = {
        {"GetFishingObjectCount(4)", [](auto& u) { return u.GetFishingObjectCount(4); }, 0},
        {"GetFishingObjectCount(0)", [](auto& u) { return u.GetFishingObjectCount(0); }, 0},
        {"GetDishCount(4)", [](auto& u) { return u.GetDishCount(4); }, 0},
        {"GetMoneyStack(3)", [](auto& u) { return u.GetMoneyStack(3); }, 0},
        {"GetRemainMoney(7)", [](auto& u) { return u.GetRemainMoney(7); }, -1},
    };
    for (const auto& c : cases) {
        // Comparing the whole record catches a getter that grows a list or adds a default entry
        // while looking.
        Json before = s().GetStageData(0)->ToJson();
        EXPECT_EQ(c.read(s()), c.expected) << c.name;
        EXPECT_EQ(s().GetStageData(0)->ToJson(), before) << c.name << " changed the record";
    }
    // A write stores the whole stage record, so a list grown by one of the reads would show up
    // here although only the level was set.
    s().SetStageLv(2);
    EXPECT_EQ(StoredStage()["FishingStackCountList"], Json::array()) << "the next write stores no read";
}

TEST_F(SaveAccessors, TakingMoneyFromAPilePaysThePlayerAndEmptiesThePile) {
    // Fixed here so that the sums below do not depend on the configured value.
    VariableManager::instance()->MoneyPerBundle = 10;
    s().AddMoneyToStack(3, -1);
    // The pay follows the number asked for: 4 bundles of 10 on top of the starting 200 give 240.
    // The pile held 3 and stops at 0.
    s().RemoveMoneyToStack(4, -1);
    EXPECT_EQ(s().Money(), 200 + 40);
    EXPECT_EQ(s().GetMoneyStack(-1), 0);
    EXPECT_EQ(StoredGame()["Money"], 240);
    EXPECT_EQ(StoredStage()["MoneyStackCount"], 0);

    // A numbered pile pays the same way: 5 - 2 leaves 3 bundles, and 240 + 20 makes 260.
    s().AddMoneyToStack(5, 1);
    s().RemoveMoneyToStack(2, 1);
    EXPECT_EQ(s().GetMoneyStack(1), 3);
    EXPECT_EQ(s().Money(), 260);

    // Money is 32-bit in the save: it stops at the limit instead of turning into a debt.
    s().SetMoney(std::numeric_limits<int>::max() - 5);
    // One bundle is worth 10 but only 5 fit below the limit.
    s().RemoveMoneyToStack(1, -1);
    EXPECT_EQ(s().Money(), std::numeric_limits<int>::max());
}

// Spot numbers and remaining prices sit in two lists matched by index, so an entry must be added
// to or removed from both together.
TEST_F(SaveAccessors, PayToOpenSpotsAndTheirInteractionsStayPaired) {
    EXPECT_EQ(s().GetRemainMoney(7), -1);
    s().SetRemainMoney(7, 350);
    s().SetRemainMoney(9, 90);
    EXPECT_EQ(StoredStage()["PayToOpenNoList"], Json({7, 9}));
    EXPECT_EQ(StoredStage()["PayToOpenRemainMoneyList"], Json({350, 90}));
    // A second price for spot 7 replaces the first; a second entry for 7 would still be there
    // after the spot opens.
    s().SetRemainMoney(7, 200);
    EXPECT_EQ(s().GetRemainMoney(7), 200);
    // Opening the spot takes 7 out of both lists, and spot 9 must keep its own price of 90
    // although its index moves from 1 to 0.
    s().SetOpenInteraction(7);
    EXPECT_TRUE(s().IsOpenInteraction(7));
    EXPECT_EQ(s().GetRemainMoney(7), -1);
    EXPECT_EQ(s().GetRemainMoney(9), 90);
    EXPECT_EQ(StoredStage()["PayToOpenNoList"], Json({9}));
    EXPECT_EQ(StoredStage()["PayToOpenRemainMoneyList"], Json({90}));
    EXPECT_EQ(StoredStage()["OpenInteractionList"], Json({7}));
}

// Types and counts share an index. Adding 3, 5, 3 gives types {3, 5} with counts {2, 1}; removing
// the only 5 lowers its count to 0 but keeps the type entry, so the lists stay the same length.
TEST_F(SaveAccessors, CookIngredientsKeepTypeAndCountAligned) {
    s().AddCookIngredientsCount(3);
    s().AddCookIngredientsCount(5);
    s().AddCookIngredientsCount(3);
    s().RemoveCookIngredientsCount(5);
    EXPECT_EQ(s().GetCookIngredientsTypeList(), (List{3, 5}));
    EXPECT_EQ(s().GetCookIngredientsTypeCount(), (List{2, 0}));
    EXPECT_EQ(StoredStage()["CookIngredientsCountList"], Json({2, 0}));
}

TEST_F(SaveAccessors, MenuFoodAndCounterQueue) {
    s().SetOpenSushiMenu(52);
    s().SetOpenSushiMenu(50);
    // The index is the order of opening, not of menu number: 52 came first, so 50 is at 1.
    EXPECT_EQ(s().GetOpenSushiIndex(50), 1);
    EXPECT_EQ(s().GetOpenSushiIndex(51), -1);
    EXPECT_TRUE(s().IsOpenSushiMenu(52));
    EXPECT_EQ(s().GetOpenSushiMenu(5), -1);

    for (int f : {50, 51, 50}) s().AddFood(f);
    // Only the first match goes: {50, 51, 50} becomes {51, 50}.
    s().RemoveFood(50);
    EXPECT_EQ(s().GetFoodList(), (List{51, 50}));

    for (int m : {30, 40, 30, 50}) s().AddWaitCounterCustomer(m);
    s().RemoveWaitCounterCustomer(30);
    EXPECT_EQ(s().GetWaitCounterCustomerList(), (List{40, 30, 50}));
    // Takes an index, not a customer: everything from index 1 on is cut, so {40, 30, 50} becomes
    // {40}.
    s().RemoveWaitCounterCutsomerList(1);
    EXPECT_EQ(s().GetWaitCounterCustomerList(), (List{40}));
    EXPECT_EQ(StoredStage()["WaitCounterCustomerList"], Json({40}));
}

// Goes through the staff kinds one by one, because a value sent to a neighbouring field would
// still read back correctly through a getter with the same mix-up. The field names are the keys of
// the stored record, spelling included.
TEST_F(SaveAccessors, StaffLevelsAndPositionsGoToTheirOwnFields) {
    struct Hire {
        CharacterType type;
        const char* field;
    } hires[] = {{CharacterType::Fishing, "FishngHireLv"},
                 {CharacterType::Cooking, "CookingHireLv"},
                 {CharacterType::Counter, "CounterHireLv"},
                 {CharacterType::Serving, "ServingHireLv"}};
    for (const auto& h : hires) {
        s().SetWorkerHireLv(h.type, 3);
        EXPECT_EQ(StoredStage()[h.field], 3) << h.field;
        s().AddWorkerPosition(h.type);
        s().AddWorkerPosition(h.type);
        // The position list holds the kind's number once per add, so two adds satisfy a count of 2
        // but not 3, and one remove leaves a single entry.
        EXPECT_TRUE(s().IsContainsWorkerPosition(h.type, 2));
        EXPECT_FALSE(s().IsContainsWorkerPosition(h.type, 3));
        s().RemoveWorkerPosition(h.type);
        EXPECT_EQ(*s().GetWorkerPositionList(h.type), List{static_cast<int>(h.type)}) << h.field;
    }
    EXPECT_EQ(StoredStage()["ServingWorkerList"], Json({4}));
    // A kind without a position list answers null, so callers have to check before they
    // dereference; even a count of 0 is not contained.
    EXPECT_EQ(s().GetWorkerPositionList(CharacterType::Normal), nullptr);
    EXPECT_FALSE(s().IsContainsWorkerPosition(CharacterType::Normal, 0));

    struct Upgrade {
        WorkerUpgradeType type;
        const char* field;
    } upgrades[] = {{WorkerUpgradeType::FishingSpeedUp, "FishngSpeedUpLv"},
                    {WorkerUpgradeType::FishingStorageUp, "FishngStorageLv"},
                    {WorkerUpgradeType::CookSpeedUp, "CookingSpeedUpLv"},
                    {WorkerUpgradeType::CookStorageUp, "CookingStorageLv"},
                    {WorkerUpgradeType::ServingSpeedUp, "ServingSpeedUpLv"},
                    {WorkerUpgradeType::ServingCarryUp, "ServingCarryLv"}};
    for (const auto& u : upgrades) {
        s().SetWorkerUpgradeLv(u.type, 6);
        EXPECT_EQ(StoredStage()[u.field], 6) << u.field;
    }
    // Another kind stores nothing, but the record is still written.
    Json before = StoredStage();
    int writes = f.prefs().writes();
    s().SetWorkerUpgradeLv(WorkerUpgradeType::PlayerSpeedUp, 9);
    s().SetWorkerHireLv(CharacterType::Normal, 9);
    EXPECT_EQ(f.prefs().writes(), writes + 2);
    EXPECT_EQ(StoredStage(), before);
}

// Read only after the last setter, so a setter that dropped what an earlier one stored would be
// caught. Mode B is stored as 2, and 12.5 is exact in a float, so it compares equal.
TEST_F(SaveAccessors, PlayerSettersStoreTheWholeRecord) {
    s().SetSound(false);
    s().SetABTest(Mode::B);
    s().SetPrevRetensionPlayTime(12.5f);
    s().AddOpenStage(3);
    Json g = StoredGame();
    EXPECT_EQ(g["Sound"], false);
    EXPECT_EQ(g["ABTest"], 2);
    EXPECT_EQ(g["PrevRetentionPlayTime"], 12.5);
    EXPECT_EQ(g["OpenStageList"], Json({1, 3}));
    EXPECT_TRUE(s().IsStageOpen(3));
    EXPECT_FALSE(s().IsStageOpen(2));
}

TEST_F(SaveAccessors, PlayDayAndLastConnectTimeFollowTheClock) {
    f.h.clockPtr->Set(engine::LocalDateTime{2027, 5, 6, 17, 45, 30, 250});
    // No valid day stored reads as now; the default 2000-01-01 is a real day.
    EXPECT_EQ(s().GetDay().year, 2000);
    // Only the date is stored, so the day reads back with hour 0 although the clock says 17:45.
    s().SetDay();
    EXPECT_EQ(StoredGame()["LastPlayYear"], 2027);
    EXPECT_EQ(StoredGame()["LastPlayMonth"], 5);
    EXPECT_EQ(StoredGame()["LastPlayDay"], 6);
    auto day = s().GetDay();
    EXPECT_EQ(day.day, 6);
    EXPECT_EQ(day.hour, 0);

    // Never set: reads as now, and keeps that moment.
    auto t = s().LastConnectTime();
    EXPECT_EQ(t.hour, 17);
    // Ten minutes on, the clock shows 17:55, but the moment kept by the first read still has
    // minute 45.
    f.h.clockPtr->AdvanceSeconds(600);
    EXPECT_EQ(s().LastConnectTime().minute, 45);
    s().SetLastConnectTime(f.h.clockPtr->Now());
    EXPECT_EQ(StoredStage()["LastConnectTime"],
              Json::parse(R"({"year":2027,"month":5,"day":6,"hour":17,"min":55,"sec":30})"));
}

TEST_F(SaveAccessors, StageCallsReachTheStageInPlayAfterATravel) {
    s().SetStageLv(5);
    // Stage numbers count from 1 and records from 0, so stage 2 lives in "StageData1". That record
    // has to be added before a stage setter is called for it.
    f.game().CurrentStageNo = 2;
    s().AddStageData(1);
    s().SetStageLv(8);
    EXPECT_EQ((*f.Stored("StageData0"))["StageLv"], 5);
    EXPECT_EQ((*f.Stored("StageData1"))["StageLv"], 8);
}

TEST_F(SaveAccessors, PositionsNoStationCanHaveAreIgnoredWithoutHarm) {
    int writes = f.prefs().writes();
    s().SetDishCount(0, 3);
    s().AddSushibarCustomer(-2, 100);
    // One past the largest position a list accepts; without the cap, a wild number would grow the
    // list to that size.
    s().SetTunaPiece(UserDataManager::kMaxListEntries + 1, 1);
    EXPECT_EQ(f.prefs().writes(), writes);
    EXPECT_EQ(s().GetDishCount(0), 0);
    EXPECT_TRUE(s().GetSushibarCustomerList().empty());
    EXPECT_TRUE(s().GetTunaPieceList().empty());
    // Buffet calls on a stage without a buffet change nothing.
    s().SetBuffetFoodCount(1, 2);
    EXPECT_EQ(s().GetBuffetFoodCount(1), 0);
    EXPECT_EQ(s().GetBuffetTableFoodList(1), nullptr);
    EXPECT_EQ(s().GetBuffetLineFoodList(101), nullptr);
}

}  // namespace
}  // namespace sakanova
