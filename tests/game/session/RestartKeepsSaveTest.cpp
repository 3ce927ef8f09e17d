// Ordinary restarts of a busy restaurant: the save a restart builds from must describe the
// restaurant it builds, every time. A staffed restaurant restarted again and again keeps one
// post per hired worker; a restaurant quit with more dishes than its belt holds keeps only
// the dishes that found a slot.
#include <gtest/gtest.h>

#include <map>

#include "engine/Engine.h"
#include "game/core/GameManager.h"
#include "game/data/DataManager.h"
#include "game/progress/HireInteraction.h"
#include "game/progress/Interaction.h"
#include "game/save/UserDataManager.h"
#include "game/session/SaveConsistency.h"
#include "game/stage/Stage.h"
#include "game/stations/FishingSeat.h"
#include "support/CliRun.h"
#include "support/GameHarness.h"

namespace sakanova {
namespace {

using test::GameHarness;
using test::TempDir;

Stage& InPlay() {
    return *GameManager::instance()->CurrentStage;
}

std::unique_ptr<GameHarness> StartOn(const TempDir& dir) {
    auto h = GameHarness::OnDisk(dir.path);
    h->Start();
    EXPECT_TRUE(h->RunUntilInGame()) << "the restaurant never opened";
    return h;
}

// Every spot open and every hire at the top level a spot of the stage sells.
void StaffTheRestaurant(Stage& stage) {
    UserDataManager* user = UserDataManager::instance();
    std::map<CharacterType, int> hires;
    for (const auto& ref : stage.interactionList) {
        Interaction* i = ref.Get();
        if (!i) continue;
        user->SetOpenInteraction(i->No());
        if (auto* hire = dynamic_cast<HireInteraction*>(i);
            hire && hire->WorkerUpgradeType() == WorkerUpgradeType::Hire)
            hires[hire->NPCType()] = std::max(hires[hire->NPCType()], hire->WorkerUpgradeLv());
    }
    for (auto [type, lv] : hires) user->SetWorkerHireLv(type, lv);
    user->SetStageLv(static_cast<int>(stage.stageProgressDataList.size()) + 1);
    user->SaveStageData(true);
}

struct Posts {
    size_t fishing, cooking, counter;
};

Posts StoredPosts() {
    const StageData* r = UserDataManager::instance()->GetStageData(0);
    return {r->FishingWorkerList.size(), r->CookingWorkerList.size(), r->CounterWorkerList.size()};
}

void ExpectSaveMatchesRestaurant(GameHarness& h, const std::string& when) {
    for (const std::string& d : SaveConsistency::CheckStored(h.engine().prefs()))
        ADD_FAILURE() << when << ": " << d;
}

TEST(RestartKeepsSave, AStaffedRestaurantRestartedFiveTimesKeepsOnePostPerHiredWorker) {
    TempDir dir;
    {
        auto h = StartOn(dir);
        StaffTheRestaurant(InPlay());
    }
    std::vector<Posts> seen;
    for (int restart = 1; restart <= 5; ++restart) {
        auto h = StartOn(dir);
        ExpectSaveMatchesRestaurant(*h, "restart " + std::to_string(restart));
        h->RunSeconds(30);  // the hires walk to their posts and sit down
        const StageData* r = UserDataManager::instance()->GetStageData(0);
        Posts p = StoredPosts();
        EXPECT_LE(p.fishing, static_cast<size_t>(r->FishngHireLv) + 1) << "restart " << restart;
        EXPECT_LE(p.cooking, static_cast<size_t>(r->CookingHireLv) + 1) << "restart " << restart;
        EXPECT_LE(p.counter, static_cast<size_t>(r->CounterHireLv)) << "restart " << restart;
        seen.push_back(p);
    }
    EXPECT_GT(seen.back().fishing + seen.back().cooking + seen.back().counter, 0u)
        << "the fixture is wrong: no hired worker ever sat down";
    for (size_t i = 1; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].fishing, seen[0].fishing) << "after restart " << i + 1;
        EXPECT_EQ(seen[i].cooking, seen[0].cooking) << "after restart " << i + 1;
        EXPECT_EQ(seen[i].counter, seen[0].counter) << "after restart " << i + 1;
    }
}

TEST(RestartKeepsSave, DishesNoBeltSlotTakesLeaveTheSaveAndTheNextStartsAgree) {
    TempDir dir;
    size_t saved = 0;
    {
        auto h = StartOn(dir);
        Stage& stage = InPlay();
        StaffTheRestaurant(stage);
        UserDataManager* user = UserDataManager::instance();
        DataManager* data = DataManager::instance();
        int dish = -1;
        for (const auto& ref : stage.fishingSeats)
            if (FishingSeat* seat = ref.Get())
                if (const FishData* fish = data->GetFishData(seat->FishType()))
                    dish = static_cast<int>(fish->SushiType);
        ASSERT_GE(dish, 50) << "the fixture is wrong: no fishing seat names a dish";
        // Far more than any belt holds: the bar was full and customers were eating when the game quit.
        for (int n = 0; n < 400; ++n) user->AddFood(dish);
        user->SaveStageData(true);
        saved = user->GetFoodList().size();
    }
    for (int restart = 1; restart <= 3; ++restart) {
        auto h = StartOn(dir);
        ExpectSaveMatchesRestaurant(*h, "restart " + std::to_string(restart));
        size_t kept = UserDataManager::instance()->GetFoodList().size();
        EXPECT_LT(kept, saved) << "the belt cannot hold " << saved << " dishes";
        EXPECT_GT(kept, 0u) << "the dishes that found a slot stay saved";
        h->RunSeconds(5);
    }
}

}  // namespace
}  // namespace sakanova
