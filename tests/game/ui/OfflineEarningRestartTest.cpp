// The earnings offer across kills: an offer killed unanswered is offered again at the next
// start, a claim killed just after is kept, and nothing is paid twice.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "game/core/GameManager.h"
#include "game/save/UserDataManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPopup_OfflineEarning.h"
#include "support/GameHarness.h"

namespace sakanova {
namespace {

TEST(OfflineEarningRestart, AKilledOfferIsOfferedAgainAndAKilledClaimIsKeptOnce) {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("sakanova-earning-kill-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    int64_t startMs = 0;
    // Each game is dropped without a pause or quit notice: a kill.
    auto open = [&](int64_t msAfterStart) {
        auto h = test::GameHarness::OnDisk(dir.string());
        if (startMs == 0) startMs = h->clockPtr->NowLocalMs();
        h->clockPtr->Set(startMs + msAfterStart);
        h->Start();
        GameManager::instance()->offlineIncome = [](int) { return int64_t{250}; };
        EXPECT_TRUE(h->RunUntilInGame());
        h->RunSeconds(0.2);
        return h;
    };
    auto offered = [] {
        auto* income = UIManager::instance()->GetPopup<UIPopup_OfflineEarning>();
        return income && income->shown && income->Pending() ? income->earned : 0;
    };
    int money = 0;
    {
        auto h = open(0);
        money = UserDataManager::instance()->Money();
        EXPECT_EQ(offered(), 0) << "a new player has nothing waiting";
    }
    {
        auto h = open(2 * 3600 * 1000LL);
        EXPECT_EQ(offered(), 250);
    }  // killed with the offer open
    {
        auto h = open(2 * 3600 * 1000LL + 10 * 60 * 1000LL);
        ASSERT_EQ(offered(), 250) << "the unanswered offer is still owed";
        EXPECT_EQ(UserDataManager::instance()->Money(), money);
        UIManager::instance()->GetPopup<UIPopup_OfflineEarning>()->OnClickExit();
        EXPECT_EQ(UserDataManager::instance()->Money(), money + 250);
    }  // killed while the coins fly
    {
        auto h = open(2 * 3600 * 1000LL + 10 * 60 * 1000LL + 30 * 1000LL);
        EXPECT_EQ(offered(), 0) << "paid: the last visit moved with the money";
        EXPECT_EQ(UserDataManager::instance()->Money(), money + 250);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sakanova
