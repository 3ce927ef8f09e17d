// The market's buffet quit in the middle of the lunch rush and started again from what was
// stored: the customers come back on the same buffet slots with the same trays, at the same
// dining chairs with the same dishes and bills, and the cooks' counters hold the same dishes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "engine/prefs/SaveCipherKey.h"
#include "engine/scene/Scene.h"
#include "game/characters/CustomerContoller.h"
#include "game/characters/PathController_Buffet.h"
#include "game/core/GameManager.h"
#include "game/save/SaveCodec.h"
#include "game/save/UserDataManager.h"
#include "game/seating/BuffetLine.h"
#include "game/seating/ChairSeat_Buffet.h"
#include "game/session/SaveConsistency.h"
#include "game/stacks/CustomerStack.h"
#include "game/stage/Stage.h"
#include "game/stations/ChefSeat_Buffet.h"
#include "support/CliRun.h"
#include "support/GameHarness.h"

namespace sakanova {
namespace {

using test::GameHarness;

// What a player sees of the buffet: who holds what where.
std::map<std::string, std::string> Buffet() {
    std::map<std::string, std::string> out;
    Stage* stage = GameManager::instance()->CurrentStage;
    auto list = [](std::vector<int> v) {
        std::sort(v.begin(), v.end());
        std::string s;
        for (int t : v) s += std::to_string(t) + " ";
        return s;
    };
    for (CustomerContoller* c : stage->scene()->FindObjectsOfType<CustomerContoller>()) {
        CustomerSeat* at = c->CurSeat() ? c->CurSeat() : c->CurTargetSet();
        if (auto* line = dynamic_cast<BuffetLine*>(at))
            out["slot " + std::to_string(line->BuffetLineNo())] = list(c->CustomerStack()->FoodTypeList());
        if (auto* chair = dynamic_cast<ChairSeat_Buffet*>(at))
            out["chair " + std::to_string(chair->No())] =
                list(chair->m_foodTypeList) + "owes " + std::to_string(c->PayMoney());
    }
    for (const auto& ref : stage->chefSeats)
        if (auto* chef = dynamic_cast<ChefSeat_Buffet*>(ref.Get());
            chef && chef->gameObject()->activeInHierarchy())
            out["cook " + std::to_string(chef->BuffetChefNo())] = std::to_string(chef->BuffetStackCount());
    return out;
}

// Only what the save keys by place: trays with dishes by slot, dining chairs, counters.
std::map<std::string, std::string> Kept(const std::map<std::string, std::string>& all) {
    std::map<std::string, std::string> out;
    for (const auto& [where, what] : all)
        if (where.rfind("slot", 0) != 0 || !what.empty()) out[where] = what;
    return out;
}

TEST(BuffetRestart, TraysTableDishesAndCountersComeBackAsTheyWere) {
    test::TempDir dir;
    std::map<std::string, std::string> before;
    {
        auto h = GameHarness::OnDisk(dir.path);
        auto put = [&](const std::string& key, const std::string& json) {
            h->engine().prefs().SetString(
                key, *SaveCodec::Encode(nlohmann::ordered_json::parse(json), engine::SaveCipherKey::Get()));
        };
        put("GameData", R"({"CurrentStageNo":3,"OpenStageList":[1,2,3],"Money":0})");
        put("StageData2",
            R"({"InitLog":false,"StageLv":11,"OpenInteractionList":[1,2,11,12,81,82,21,31,41,42,51,52,61,71]})");
        h->Start();
        ASSERT_TRUE(h->RunUntilInGame());
        auto busy = [&] {
            int trays = 0, tables = 0;
            for (const auto& [where, what] : Buffet()) {
                if (where.rfind("slot", 0) == 0 && !what.empty()) ++trays;
                if (where.rfind("chair", 0) == 0 && what.rfind("owes", 0) != 0) ++tables;
            }
            return trays >= 1 && tables >= 2;
        };
        ASSERT_TRUE(h->RunUntil(busy, 400, "trays in the line and dishes at two tables"));
        before = Kept(Buffet());
        // The game ends here, as a killed one would: nothing is written on the way out.
    }
    auto again = GameHarness::OnDisk(dir.path);
    again->Start();
    ASSERT_TRUE(again->RunUntilInGame());
    for (const std::string& d : SaveConsistency::CheckStored(again->engine().prefs()))
        ADD_FAILURE() << "restarted: " << d;
    std::map<std::string, std::string> after = Kept(Buffet());
    EXPECT_EQ(after, before);
}

TEST(BuffetRestart, ACountOrADishTheLineOrCounterCannotHoldIsStoredAsRestored) {
    // Lobster chef only: its entry and serving slot are the free ones; the exit takes only a
    // customer with dishes. Five counted, one tray on the serving slot; one dish more stored
    // than counted at the cook.
    auto h = std::make_unique<GameHarness>();
    auto put = [&](const std::string& key, const std::string& json) {
        h->engine().prefs().SetString(
            key, *SaveCodec::Encode(nlohmann::ordered_json::parse(json), engine::SaveCipherKey::Get()));
    };
    put("GameData", R"({"CurrentStageNo":3,"OpenStageList":[1,2,3],"Money":0})");
    put("StageData2", R"({"InitLog":false,"StageLv":5,"OpenInteractionList":[1,11,81,21],)"
                      R"("BuffetCustomerCount":5,"BuffetLine02":[61,61],"BuffetFoodCountList":[1],)"
                      // Stopped between storing a second cooked dish and counting it.
                      R"("RailFoodList":[61,61]})");
    h->Start();
    // Looked at the frame the restaurant is built, before anybody moves.
    ASSERT_TRUE(
        h->RunUntil([] { return GameManager::instance()->CurrentStage != nullptr; }, 30, "the market built"));
    std::map<std::string, std::string> restored = Buffet();
    EXPECT_EQ(restored["slot 2"], "61 61 ") << "the tray comes back on its slot";
    EXPECT_TRUE(restored.count("slot 1")) << "a customer without dishes on the free entry slot";
    EXPECT_EQ(UserDataManager::instance()->BuffetCustomerCount(), 2) << "the count is of those in the line";
    EXPECT_EQ(restored["cook 1"], "1");
    EXPECT_EQ(UserDataManager::instance()->GetFoodList(), std::vector<int>{61})
        << "the stored dishes are those on the counter";
    ASSERT_TRUE(h->RunUntilInGame());
    for (const std::string& d : SaveConsistency::CheckStored(h->engine().prefs())) ADD_FAILURE() << d;
}

}  // namespace
}  // namespace sakanova
