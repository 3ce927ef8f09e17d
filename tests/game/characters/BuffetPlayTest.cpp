// The market restaurant's buffet, played: customers walk the line past the open chefs, put
// dishes on their trays, carry them to a dining chair, eat them off the table pile, pay and
// leave; the emptied food slots are used again rather than built anew.
#include <gtest/gtest.h>

#include <set>

#include "engine/scene/Scene.h"
#include "game/characters/CustomerContoller.h"
#include "game/characters/NPCGenerateManager.h"
#include "game/characters/PathController_Buffet.h"
#include "game/core/GameManager.h"
#include "game/core/PlayStats.h"
#include "game/save/SaveTestSupport.h"
#include "game/seating/BuffetLine.h"
#include "game/seating/ChairSeat.h"
#include "game/seating/ChairSeat_Buffet.h"
#include "game/session/SaveConsistency.h"
#include "game/stacks/BuffetTableStack.h"
#include "game/stacks/CustomerStack.h"
#include "game/stacks/FoodSlotPool.h"
#include "game/stage/Stage.h"
#include "game/stations/ChefSeat_Buffet.h"
#include "game/stations/Sushibar_FoodObject.h"

namespace sakanova {
namespace {

// The market restaurant after its first four steps plus the first hires: lobster traps, the
// lobster chef, table 1, the counter, the washer, a fisher, a cook and a server.
void OpenMarket(test::SaveFixture& f, int money) {
    f.PutJson("GameData",
              R"({"CurrentStageNo":3,"OpenStageList":[1,2,3],"Money":)" + std::to_string(money) + "}");
    f.PutJson("StageData2",
              R"({"InitLog":false,"StageLv":7,"OpenInteractionList":[1,11,81,21,31,41,51,61,71]})");
}

Stage* CurrentStage() {
    return GameManager::instance()->CurrentStage;
}

TEST(BuffetPlay, CustomersTakeDishesAlongTheLineEatThemAtATableAndPay) {
    test::SaveFixture f;
    OpenMarket(f, 0);
    f.h.Start();
    ASSERT_TRUE(f.h.RunUntilInGame());
    Stage* stage = CurrentStage();
    ASSERT_NE(stage, nullptr);
    ASSERT_TRUE(stage->Buffet());
    auto* path = dynamic_cast<PathController_Buffet*>(stage->PathManager());
    ASSERT_NE(path, nullptr) << "the market's paths are a buffet path controller";
    ASSERT_NE(path->FirstBuffetLine(), nullptr) << "the open lobster chef forms the line";
    EXPECT_EQ(path->FirstBuffetLine()->BuffetLineNo(), 1);
    ASSERT_NE(path->LastBuffetLine(), nullptr);
    EXPECT_EQ(path->LastBuffetLine()->BuffetLineNo(), 101);

    // Somebody carries a tray with dishes, somebody sits at a dining chair with dishes on the
    // table, and bills are paid at the counter.
    bool trayed = false, tabled = false;
    auto look = [&] {
        for (CustomerContoller* c : stage->scene()->FindObjectsOfType<CustomerContoller>()) {
            if (c->CustomerStack() && c->CustomerStack()->StackCount() > 0 &&
                c->CustomerState() == CustomerState::Buffet)
                trayed = true;
            if (auto* chair = dynamic_cast<ChairSeat_Buffet*>(c->CurSeat()))
                if (chair->BuffetTableStack() && chair->BuffetTableStack()->StackCount() > 0) tabled = true;
        }
        return trayed && tabled && PlayStats::Current().customersServed > 0;
    };
    EXPECT_TRUE(f.h.RunUntil(look, 600, "a tray of dishes, a table pile at a chair and a paid bill"))
        << "trayed " << trayed << " tabled " << tabled << " served " << PlayStats::Current().customersServed;
    EXPECT_GT(PlayStats::Current().dishesEaten, 0);
    // The save tells the same story as the restaurant: counters, trays by slot, table dishes
    // and bills, the count in the line; a restart now would build this buffet again.
    for (int i = 0; i < 40; ++i) {
        f.h.RunSeconds(1.5);
        for (const std::string& d : SaveConsistency::CheckStored(f.h.engine().prefs()))
            ADD_FAILURE() << "after " << i * 1.5 << " s more: " << d;
    }
}

TEST(BuffetPlay, CustomersWhoWantNothingWalkPastTheChefAndLeaveWithoutAChair) {
    test::SaveFixture f;
    OpenMarket(f, 0);
    f.h.Start();
    ASSERT_TRUE(f.h.RunUntilInGame());
    Stage* stage = CurrentStage();
    ASSERT_NE(stage, nullptr);
    for (engine::IntRange& r : stage->eatFoodCount) r = {0, 0};
    auto* path = dynamic_cast<PathController_Buffet*>(stage->PathManager());
    ASSERT_NE(path, nullptr);
    BuffetLine* exit = path->LastBuffetLine();
    ASSERT_NE(exit, nullptr);
    auto* chef = dynamic_cast<ChefSeat_Buffet*>(path->FirstBuffetLine()->Next->ChefSeat);
    ASSERT_NE(chef, nullptr);
    chef->Load_Food(2);
    const int dishes = chef->BuffetStackCount();
    ASSERT_GT(dishes, 0);

    // Every customer passes the serving slot, reaches the exit with an empty tray and goes out.
    int atExit = 0, leftFromExit = 0;
    std::set<CustomerContoller*> seenAtExit;
    bool seated = false;
    auto watch = [&] {
        for (CustomerContoller* c : stage->scene()->FindObjectsOfType<CustomerContoller>()) {
            // Walking to the exit; at the slot an empty tray turns round in the same frame.
            if ((c->CurTargetSet() == exit || c->CurSeat() == exit) && seenAtExit.insert(c).second) ++atExit;
            if (seenAtExit.count(c) && c->CustomerState() == CustomerState::Leave) {
                seenAtExit.erase(c);
                ++leftFromExit;
            }
            if (dynamic_cast<ChairSeat*>(c->CurSeat()) || dynamic_cast<ChairSeat*>(c->CurTargetSet()))
                seated = true;
            EXPECT_EQ(c->CustomerStack()->StackCount(), 0) << "nobody takes a dish";
        }
        return leftFromExit >= 3;
    };
    EXPECT_TRUE(f.h.RunUntil(watch, 180, "three customers out through the exit slot"));
    EXPECT_FALSE(seated) << "an empty tray takes no chair";
    EXPECT_GE(chef->BuffetStackCount(), dishes) << "the dishes stay on the counter";
    EXPECT_LE(f.save().BuffetCustomerCount(), 3) << "customers out of the line are out of the count";
}

}  // namespace
}  // namespace sakanova
