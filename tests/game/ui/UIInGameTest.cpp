// The HUD of a game in play: the grid's countdown labels, the free first boost, the buttons
// that follow the advertising switch and the travel flag, and the loading gauge.
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/BuffManager.h"
#include "game/core/GameManager.h"
#include "game/core/VariableManager.h"
#include "game/save/UserDataManager.h"
#include "game/services/AdsManager.h"
#include "game/ui/UIInGame.h"
#include "game/ui/UILoading.h"
#include "game/ui/UIManager.h"
#include "support/GameHarness.h"

namespace sakanova {
namespace {

// Starts a whole game session for each Hud test, waits until play begins and takes the in-game HUD
// from UIManager. The tests then act as a player or a game system would, through clicks, setters
// and manager switches, and read back button flags, label texts, user data and the open popup.
// Time passes only when the harness runs it, so a check right after a click sees what the click
// did by itself. A failed ASSERT in SetUp keeps the test body from running on a null HUD. The
// loading gauge test at the end needs no session and steps its own UILoading by hand.
class Hud : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(h.session->Start());
        ASSERT_TRUE(h.RunUntilInGame());
        hud = UIManager::instance()->GetUI<UIInGame>();
        ASSERT_NE(hud, nullptr);
        user = UserDataManager::instance();
    }
    test::GameHarness h;
    UIInGame* hud = nullptr;
    UserDataManager* user = nullptr;
};

TEST_F(Hud, TheCountdownShowsWholeMinutesAndSecondsInTwoDigits) {
    // Fractions are cut, not rounded: 61.9 s gives 61 whole seconds, so 01 and 01, and 59.99 s
    // stays at 00 and 59 instead of turning into a minute. Below zero the labels stop at 00.
    struct Case {
        float seconds;
        const char* minutes;
        const char* secs;
    } cases[] = {
        {61.9f, "01", "01"}, {0, "00", "00"}, {59.99f, "00", "59"}, {600, "10", "00"}, {-3, "00", "00"}};
    UIItem_GridButton& button = hud->GridButton(GridButtonType::Boost);
    for (const Case& c : cases) {
        button.SetPartTime(c.seconds);
        EXPECT_EQ(button.m_minuteText, c.minutes) << c.seconds;
        EXPECT_EQ(button.m_secondText, c.secs) << c.seconds;
    }
    // Staff kinds forward to their own buttons; any other kind is ignored.
    hud->SetPartTime(CharacterType::Cooking, 125);
    // 125 s is 2 minutes and 5 seconds.
    EXPECT_EQ(hud->GridButton(GridButtonType::ParttimeCook).m_minuteText, "02");
    hud->SetPartTime(CharacterType::Counter, 999);
    // 999 s would read 16 minutes had it reached either button. The cook's button is left out
    // because it still holds its 02.
    for (GridButtonType t : {GridButtonType::ParttimeFish, GridButtonType::ParttimeServer})
        EXPECT_EQ(hud->GridButton(t).m_minuteText, "00");
    EXPECT_FALSE(hud->GridButton(GridButtonType::ParttimeFish).Shown())
        << "part-time staff are never hired here";
}

TEST_F(Hud, TheFirstBoostIsFreeAndLaterOnesWaitForAVideo) {
    // The three look flags are read through the boost button's own type. The cast is unchecked, so
    // it holds only while the Boost slot carries that type.
    auto& boost = static_cast<UIItem_GridButtonBoost&>(hud->GridButton(GridButtonType::Boost));
    ASSERT_TRUE(user->FirstBoost());
    EXPECT_TRUE(boost.m_freeObject && !boost.m_deactiveObject && !boost.m_activeObject) << "the free look";
    hud->OnClickGridButton(GridButtonType::Boost);
    EXPECT_TRUE(user->Boost());
    EXPECT_FALSE(user->FirstBoost());
    EXPECT_TRUE(boost.m_activeObject && !boost.m_freeObject);
    EXPECT_TRUE(hud->BoostEffectShown());
    h.RunSeconds(2);
    // Read before the second click. A restarted boost would be back near its full time, about two
    // seconds above this value and far outside the 0.05 tolerance.
    float left = BuffManager::instance()->RemainTime(BuffType::Boost);
    hud->OnClickGridButton(GridButtonType::Boost);  // ignored while it runs
    EXPECT_NEAR(BuffManager::instance()->RemainTime(BuffType::Boost), left, 0.05f);
    const int total = static_cast<int>(VariableManager::instance()->BoostTime);
    // Two seconds gone; the labels show the whole seconds left (58.00003 or 57.99998 after the
    // frames' float steps, so 58 or 57).
    EXPECT_NEAR(left, total - 2, 0.05f);
    // Compared with the floor of the time left, not with total - 2: at 57.99998 the labels rightly
    // read 57, while total - 2 would demand 58.
    EXPECT_EQ(std::stoi(boost.m_minuteText) * 60 + std::stoi(boost.m_secondText),
              static_cast<int>(std::floor(left)))
        << "the button counts down";

    // Ends the boost directly instead of waiting out BoostTime. The free one is spent by now, so
    // the button must fall to its third look.
    BuffManager::instance()->ActiveBuff(BuffType::Boost, false, -1);
    EXPECT_TRUE(boost.m_deactiveObject && !boost.m_freeObject && !boost.m_activeObject);
    EXPECT_FALSE(hud->BoostEffectShown());
    // No video to watch: nothing starts.
    hud->OnClickGridButton(GridButtonType::Boost);
    EXPECT_FALSE(user->Boost());
}

TEST_F(Hud, AdButtonsWaitForAdsOnTheFirstStageAndTheTravelButtonForTheTravelFlag) {
    AdsManager::instance()->SetInterstitial(false);
    h.RunSeconds(0.1);
    EXPECT_FALSE(hud->EmploymentBtnShown());
    EXPECT_FALSE(hud->GridButton(GridButtonType::Boost).Shown());
    AdsManager::instance()->SetInterstitial(true);
    // The buttons are checked after some frames have run, not straight after the switch.
    h.RunSeconds(0.1);
    EXPECT_TRUE(hud->EmploymentBtnShown());
    EXPECT_TRUE(hud->GridButton(GridButtonType::Boost).Shown());

    EXPECT_FALSE(hud->StageSelectBtnShown());
    // The handler is called directly, past the hidden button, so it has to check for itself that
    // the button is shown.
    hud->OnClickStageSelect();
    EXPECT_EQ(UIManager::instance()->OpenedPopup(), PopupType::None) << "a hidden button does nothing";
    user->SetTravel(true);
    // Setting the flag is followed by an explicit refresh of the button; no frame runs between
    // this and the click.
    hud->SetTravelBtn();
    hud->OnClickStageSelect();
    EXPECT_EQ(UIManager::instance()->OpenedPopup(), PopupType::StageSelect);
    hud->OnClickOption();
    EXPECT_EQ(UIManager::instance()->OpenedPopup(), PopupType::Option) << "each popup opens alone";
    EXPECT_FALSE(UIManager::instance()->PopupShown(PopupType::StageSelect));
}

TEST(UILoadingGauge, MovesFromTheFillOnScreenAndAMoveOfNoLengthArrivesAtOnce) {
    UILoading loading;
    loading.OnEnter({});
    // From 0 to 0.5 in one second, so half a second later the gauge stands at 0.25.
    loading.SetLoadingGauge(0.5f, 1.0f);
    loading.Update(0.5f);
    EXPECT_FLOAT_EQ(loading.m_loadingGauge, 0.25f);
    loading.SetLoadingGauge(1.0f, 0.5f);  // from the 0.25 on screen
    // Half of the 0.5 s move: 0.25 + 0.75 * 0.5 = 0.625. Starting from the earlier goal of 0.5
    // would give 0.75 instead.
    loading.Update(0.25f);
    EXPECT_FLOAT_EQ(loading.m_loadingGauge, 0.625f);
    // Far more time than the move has left; the gauge must stop at its goal and not run past it.
    loading.Update(10.0f);
    EXPECT_FLOAT_EQ(loading.m_loadingGauge, 1.0f);
    // No Update follows, so the call itself has to place the gauge, here even downwards from 1.0.
    loading.SetLoadingGauge(0.3f, 0.0f);
    EXPECT_FLOAT_EQ(loading.m_loadingGauge, 0.3f);
    // Entering again drops the old fill, so a second loading does not begin at 0.3.
    loading.OnEnter({});
    EXPECT_FLOAT_EQ(loading.m_loadingGauge, 0.0f);
}

}  // namespace
}  // namespace sakanova
