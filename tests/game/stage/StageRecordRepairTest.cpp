// The restaurant rebuilt from a damaged or hostile stage record: every stored value is
// checked against what the restaurant can hold before anything is built. Each case gives the
// damaged value, what the record must hold once the restaurant stands, and the stored record
// must then describe the restaurant exactly, so `save check` is clean after the first start.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/save/SaveTestSupport.h"
#include "game/session/SaveConsistency.h"
#include "game/stage/StageRecordRepair.h"

namespace sakanova {
namespace {

using test::SaveFixture;

// Joins n copies of entry into one JSON array, so Many("-9", 3) gives [-9,-9,-9] and a count of 0
// gives []. The entry is pasted in unquoted and must already be valid JSON.
std::string Many(const std::string& entry, size_t n) {
    std::string s = "[";
    for (size_t i = 0; i < n; ++i) s += (i ? "," : "") + entry;
    return s + "]";
}

// The fields are pasted into a larger JSON object, so they need to be complete members separated
// by commas, with no comma at either end.
struct Case {
    const char* name;
    std::string fields;  // JSON members of the stage record
    // Gets the record as it stands once the game is running, so it sees the values after repair
    // and not the ones the case stored.
    std::function<void(const StageData&)> expect;
};

TEST(StageRecordRepair, DamagedStoredValuesAreBoundedBeforeTheRestaurantIsBuilt) {
    const Case cases[] = {
        {"kinds on the belt that are no dish", R"("RailFoodList":[999,0,1000,1001,-1])",
         [](const StageData& r) { EXPECT_TRUE(r.RailFoodList.empty()); }},
        {"menu entries that are no dish, and a repeat", R"("OpenSushiMenuList":[999,52,52,1001,-1])",
         [](const StageData& r) { EXPECT_EQ(r.OpenSushiMenuList, std::vector<int>({52})); }},
        {"ingredients that are no ingredient, lists of two lengths, a negative count",
         R"("CookIngredientsTypeList":[1000,50,0,0],"CookIngredientsCountList":[5,5,-3])",
         [](const StageData& r) {
             // Four types are stored against three counts. Either list may be the one that
             // changes, as long as both end at the same length.
             EXPECT_EQ(r.CookIngredientsTypeList.size(), r.CookIngredientsCountList.size());
             // Of the stored 1000, 50, 0 and 0 only the zeros may survive. An emptied list passes
             // as well.
             for (int t : r.CookIngredientsTypeList) EXPECT_TRUE(t == 0) << t;
             for (int c : r.CookIngredientsCountList) EXPECT_GE(c, 0);
         }},
        {"a bill of -9 and more chairs than the restaurant has",
         R"("SushibarCustomerList":)" + Many("-9", 500),
         [](const StageData& r) {
             // Compared with the 500 stored entries and not with an exact chair count, so the case
             // holds if the restaurant gains a few chairs.
             EXPECT_LT(r.SushibarCustomerList.size(), 500u);
             // A chair without a customer reads -1, so a bill of -9 has to become exactly that and
             // not merely some other negative number.
             for (int b : r.SushibarCustomerList) EXPECT_EQ(b, -1);
         }},
        // The first restaurant's bar sections 11, 12 and 13 bring chairs 1-4, 5-8 and 9-12.
        {"customers on every chair of a bar no section of which is open",
         R"("OpenInteractionList":[],"SushibarCustomerList":)" + Many("30", 12),
         [](const StageData& r) {
             for (int b : r.SushibarCustomerList) EXPECT_EQ(b, -1);
         }},
        {"customers on every chair, the first section alone open",
         R"("OpenInteractionList":[11],"SushibarCustomerList":)" + Many("30", 12),
         [](const StageData& r) {
             // Without this an emptied list would pass the loop below unnoticed. A failed ASSERT
             // returns from this lambda only, so the checks that follow c.expect still run.
             ASSERT_GE(r.SushibarCustomerList.size(), 4u);
             // Index i is chair i + 1: indexes 0 to 3 belong to section 11 and keep their bill of
             // 30, while index 4 onwards must read -1.
             for (size_t i = 0; i < r.SushibarCustomerList.size(); ++i)
                 EXPECT_EQ(r.SushibarCustomerList[i], i < 4 ? 30 : -1) << "chair " << i + 1;
         }},
        {"step 0", R"("StageLv":0)", [](const StageData& r) { EXPECT_EQ(r.StageLv, 1); }},
        {"step -5", R"("StageLv":-5)", [](const StageData& r) { EXPECT_EQ(r.StageLv, 1); }},
        {"a fishing pile of ten million fish", R"("FishingStackCountList":[10000000])",
         [](const StageData& r) {
             // Guards the [0] below, which would be undefined on an empty list.
             ASSERT_FALSE(r.FishingStackCountList.empty());
             EXPECT_LE(r.FishingStackCountList[0], StageRecordRepair::kMaxPileCount);
         }},
        {"negative pile counts", R"("MoneyStackCount":-50,"MoneyStackCountList":[-3],"DishStackList":[-4])",
         [](const StageData& r) {
             // The single count must become exactly 0, while the lists may also be shortened or
             // emptied, so their loops only rule out negatives.
             EXPECT_EQ(r.MoneyStackCount, 0);
             for (int n : r.MoneyStackCountList) EXPECT_GE(n, 0);
             for (int n : r.DishStackList) EXPECT_GE(n, 0);
         }},
        {"money on a pile the restaurant lacks",
         R"("MoneyStackCount":5,"MoneyStackCountList":)" + Many("0", 500) + "",
         [](const StageData& r) { EXPECT_LT(r.MoneyStackCountList.size(), 500u); }},
        {"a bill of twenty million at the counter", R"("WaitCounterCustomerList":[20000000])",
         [](const StageData& r) {
             for (int b : r.WaitCounterCustomerList) EXPECT_LE(b, StageRecordRepair::kMaxBill);
         }},
        {"a million plates", R"("DishStackList":)" + Many("1", 1000000),
         [](const StageData& r) { EXPECT_LE(r.DishStackList.size(), 200u); }},
        {"staff posts with no staff", R"("CookingWorkerList":[2,2,2,2,2,2,9],"CounterWorkerList":[3,3,3])",
         [](const StageData& r) {
             // Seven cooking posts and three counter posts are stored, and at most one of each may
             // be left.
             EXPECT_LE(r.CookingWorkerList.size(), 1u);
             EXPECT_LE(r.CounterWorkerList.size(), 1u);
         }},
        {"a negative hire level and a level-0 upgrade", R"("CookingHireLv":-4,"FishngSpeedUpLv":0)",
         [](const StageData& r) {
             // The two floors differ: a hire level may be 0, meaning nobody hired, but an upgrade
             // level starts at 1.
             EXPECT_EQ(r.CookingHireLv, 0);
             EXPECT_EQ(r.FishngSpeedUpLv, 1);
         }},
        {"pay-to-open lists of two lengths and a negative price",
         R"("PayToOpenNoList":[1,2,3],"PayToOpenRemainMoneyList":[-100])",
         [](const StageData& r) {
             EXPECT_EQ(r.PayToOpenNoList.size(), r.PayToOpenRemainMoneyList.size());
             for (int m : r.PayToOpenRemainMoneyList) EXPECT_GE(m, 0);
         }},
    };
    // Each case gets its own fixture, and the damaged record is stored before Start because it has
    // to be there when the game loads it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveFixture f;
        f.PutJson("GameData", R"({"CurrentStageNo":1,"OpenStageList":[1],"Money":500})");
        // For the "step 0" case the stored text becomes {"InitLog":false,"StageLv":0}.
        f.PutJson("StageData0", std::string(R"({"InitLog":false,)") + c.fields + "}");
        f.h.Start();
        // An ASSERT in the loop body ends the whole test, so the cases after a failing one do not
        // run.
        ASSERT_TRUE(f.h.RunUntilInGame());
        const StageData* r = f.save().GetStageData(0);
        ASSERT_NE(r, nullptr);
        // Checked before the restaurant plays on, since play may change the record.
        c.expect(*r);
        // Holds for each case, so a new case must store something that really needs repair; a
        // valid record would not belong in this table.
        EXPECT_TRUE(f.prefs().HasKey("StageData0.bad")) << "the stored value is kept aside";
        // Reads the stored preferences and not the record in memory, so the repaired values must
        // have been written back by now. Each mismatch is reported as a failure of its own.
        for (const std::string& d : SaveConsistency::CheckStored(f.prefs())) ADD_FAILURE() << d;
        f.h.RunSeconds(3);  // and the restaurant plays on
    }
}

}  // namespace
}  // namespace sakanova
