#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <limits>
#include <string>

#include "engine/time/WallClock.h"
#include "game/core/GameManager.h"
#include "game/core/OfflineEarning.h"
#include "game/core/PlayStats.h"
#include "game/save/UserDataManager.h"
#include "game/stage/Stage.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPopup_OfflineEarning.h"
#include "support/GameHarness.h"

namespace sakanova {
namespace {

UIPopup_OfflineEarning& Popup() {
    return *UIManager::instance()->GetPopup<UIPopup_OfflineEarning>();
}
// What the open income popup offers and has not paid, or 0.
int64_t Offered() {
    UIManager* ui = UIManager::instance();
    return ui->OpenedPopup() == PopupType::Income && Popup().Pending() ? Popup().earned : 0;
}

TEST(OfflineEarningMinutes, WholeMinutesTruncatedTowardsZeroAndHeldInRange) {
    struct Case {
        int64_t lastMs, nowMs, minutes;
    } cases[] = {
        {0, 59999, 0},
        {0, 60000, 1},
        {0, 3 * 3600000LL + 59999, 180},
        {60000, 0, -1},
        {30000, 0, 0},  // half a minute back is still no whole minute
        {0, std::numeric_limits<int64_t>::max() / 2, std::numeric_limits<int>::max()},
        {std::numeric_limits<int64_t>::max() / 2, 0, std::numeric_limits<int>::min()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OfflineEarning::MinutesAway(c.lastMs, c.nowMs), c.minutes) << c.lastMs << " -> " << c.nowMs;
}

// Played, quit, and started again with the clock moved: the income popup's offer is the
// stage's income for exactly the minutes away, and the claim credits it once.
class OfflineEarningAcrossStarts : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("sakanova-offline-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        auto h = test::GameHarness::OnDisk(dir.string());
        h->Start();
        ASSERT_TRUE(h->RunUntilInGame());
        h->RunSeconds(3);
        // Open the first bar so the stage has something to earn with while away.
        GameManager::instance()->CurrentStage->NextStepForEditor();
        h->RunSeconds(3);
        h->engine().NotifyQuit();
        quitMs = h->engine().clock().NowLocalMs();
        money = UserDataManager::instance()->Money();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::unique_ptr<test::GameHarness> StartAt(int64_t nowMs) {
        auto h = test::GameHarness::OnDisk(dir.string());
        h->clockPtr->Set(nowMs);
        h->Start();
        EXPECT_TRUE(h->RunUntilInGame());
        h->RunSeconds(0.1);
        return h;
    }

    std::filesystem::path dir;
    int64_t quitMs = 0;
    int money = 0;
};

TEST_F(OfflineEarningAcrossStarts, ThreeHoursAwayOfferTheStagesIncomeForThemAndTheClaimCreditsItOnce) {
    auto h = StartAt(quitMs + 3 * 3600000LL);
    Stage* stage = GameManager::instance()->CurrentStage;
    ASSERT_GE(stage->SushibarLv, 1) << "the fixture opens a bar before it quits";
    // The start-up itself moves the clock on by a second or two, not by a whole minute.
    int64_t offer = stage->GetIncome(180);
    ASSERT_GT(offer, 0);
    ASSERT_EQ(UIManager::instance()->OpenedPopup(), PopupType::Income);
    EXPECT_EQ(Offered(), offer);
    EXPECT_EQ(OfflineEarning::CurrentOffer(), offer);

    int64_t before = PlayStats::Current().offlineMoney;
    Popup().PlainClaim();
    EXPECT_EQ(UserDataManager::instance()->Money(), money + offer);
    EXPECT_EQ(PlayStats::Current().offlineMoney - before, offer);
    Popup().PlainClaim();
    EXPECT_EQ(UserDataManager::instance()->Money(), money + offer) << "a second claim credits nothing";
    EXPECT_EQ(OfflineEarning::CurrentOffer(), 0) << "the claim was the last visit";
    // The claim was the last visit: a start right after it offers nothing.
    int64_t claimedAt = h->engine().clock().NowLocalMs();
    h->engine().NotifyQuit();
    h.reset();
    auto again = StartAt(claimedAt + 30000);
    EXPECT_NE(UIManager::instance()->OpenedPopup(), PopupType::Income);
    EXPECT_EQ(UserDataManager::instance()->Money(), money + offer);
}

TEST_F(OfflineEarningAcrossStarts, ALongAbsenceIsCappedAndAClockMovedBackOffersNothingAndTakesNothing) {
    {
        auto h = StartAt(quitMs + 400LL * 86400000LL);
        Stage* stage = GameManager::instance()->CurrentStage;
        int64_t capped = stage->GetIncome(std::numeric_limits<int>::max());
        EXPECT_EQ(Offered(), capped);
        EXPECT_EQ(Offered(), stage->GetIncome(400 * 1440)) << "capped long before 400 days";
        h->engine().NotifyQuit();  // an offer left open is paid when the game goes away
        EXPECT_EQ(UserDataManager::instance()->Money(), money + capped);
        money += static_cast<int>(capped);
    }
    auto h = StartAt(quitMs - 365LL * 86400000LL);
    EXPECT_NE(UIManager::instance()->OpenedPopup(), PopupType::Income);
    EXPECT_EQ(OfflineEarning::CurrentOffer(), 0);
    h->RunSeconds(1);
    EXPECT_EQ(UserDataManager::instance()->Money(), money);
    EXPECT_GE(GameManager::instance()->CurrentStage->SushibarLv, 1) << "the restaurant is all there";
}

}  // namespace
}  // namespace sakanova
