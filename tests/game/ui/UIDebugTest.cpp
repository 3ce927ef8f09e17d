// The developer panel on a running game: each button's effect and label, the panel shown only
// in developer mode, the interface switch that leaves the stick steering, and the log window
// with its two logs kept bounded however long the messages are.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/SaveCipherKey.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Camera.h"
#include "game/characters/PlayerController.h"
#include "game/core/GameManager.h"
#include "game/save/SaveCodec.h"
#include "game/save/UserDataManager.h"
#include "game/services/AdsManager.h"
#include "game/stage/Stage.h"
#include "game/ui/FPSDisplay.h"
#include "game/ui/TimeDisplay.h"
#include "game/ui/UIManager.h"
#include "support/GameHarness.h"

namespace sakanova {
namespace {

using B = UIDebug::ButtonType;

// Every test presses buttons on the panel of a complete running game and reads the effect from the
// managers, the save or the scene. The panel is reached through the UIManager on each call.
class DebugPanel : public ::testing::Test {
  protected:
    void SetUp() override {
        h.Start();
        ASSERT_TRUE(h.RunUntilInGame()) << "the game never reached play";
        ui = UIManager::instance();
        user = UserDataManager::instance();
        gm = GameManager::instance();
    }
    UIDebug& panel() { return ui->uIDebug(); }
    // Returns a reference into the button itself, so a label read after a press is the current
    // one.
    const std::string& label(B type) { return panel().button(type).label; }

    test::GameHarness h;
    UIManager* ui = nullptr;
    UserDataManager* user = nullptr;
    GameManager* gm = nullptr;
};

TEST_F(DebugPanel, ShowsOnlyInDeveloperModeAndTheCloseButtonLeavesIt) {
    EXPECT_FALSE(panel().visible) << "a player who never made the gesture sees no panel";
    // Setting the flag does not redraw anything; Show is what brings the panel in line with it.
    // Outside developer mode the travel button follows the player's saved Travel flag alone.
    gm->Develop = true;
    panel().Show();
    EXPECT_TRUE(panel().visible);
    EXPECT_TRUE(panel().travelButtonShown) << "developers may travel before the travel spot opens";
    panel().Press(B::close);
    EXPECT_FALSE(gm->Develop);
    EXPECT_FALSE(panel().visible);
    EXPECT_EQ(panel().travelButtonShown, user->Travel());
}

TEST_F(DebugPanel, TimeScaleCountsOneToThreeAndBackToOne) {
    struct Case {
        float before, after;
        const char* label;
    };
    // The results fit adding 1 and falling back to 1 once the sum passes 3: 2.6 + 1 = 3.6 gives 1,
    // while 0.5 + 1 = 1.5 is kept and only its label is rounded, to 2.
    for (Case c : {Case{1, 2, "TimeScale:2"}, Case{2, 3, "TimeScale:3"}, Case{3, 1, "TimeScale:1"},
                   Case{2.6f, 1, "TimeScale:1"}, Case{0.5f, 1.5f, "TimeScale:2"}}) {
        SCOPED_TRACE(c.before);
        h.engine().time().timeScale = c.before;
        panel().Press(B::TimeScale);
        EXPECT_FLOAT_EQ(h.engine().time().timeScale, c.after);
        EXPECT_EQ(label(B::TimeScale), c.label) << "the label shows the scale rounded to a whole number";
    }
}

TEST_F(DebugPanel, TheABButtonOnlyRefreshesItsLabelUnlessAllowedAndWrapsToDefault) {
    panel().abTestOn = false;
    user->SetABTest(Mode::B);  // changed behind the panel's back
    panel().Press(B::ABTest);
    EXPECT_EQ(user->ABTest(), Mode::B) << "a switched-off A/B button never changes the variant";
    EXPECT_EQ(label(B::ABTest), "B") << "but it still shows the variant in use";

    panel().abTestOn = true;
    // Default leads to the first variant, A, and D, the last, goes round to Default.
    for (auto [from, to] : {std::pair{Mode::Default, Mode::A}, std::pair{Mode::C, Mode::D},
                            std::pair{Mode::D, Mode::Default}}) {
        user->SetABTest(from);
        panel().Press(B::ABTest);
        EXPECT_EQ(user->ABTest(), to) << ModeName(from);
        EXPECT_EQ(label(B::ABTest), ModeName(to));
    }
}

TEST_F(DebugPanel, MoneyAddsTenThousandToTheSaveAndTheCounterFollows) {
    const int before = user->Money();
    panel().Press(B::money);
    EXPECT_EQ(user->Money(), before + 10000);
    // The stored text is read from the preferences and decoded, because user->Money() alone would
    // also be right if the gift were held only in memory.
    auto stored = h.engine().prefs().Get("GameData");
    ASSERT_TRUE(stored.has_value());
    std::string error;
    auto json = SaveCodec::DecodeJson(*stored, engine::SaveCipherKey::Get(), &error);
    ASSERT_TRUE(json.has_value()) << error;
    EXPECT_EQ((*json)["Money"].get<int>(), before + 10000) << "the gift is written to the save at once";
    // The counter climbs over several frames, so it gets half a second to finish before the exact
    // comparison.
    h.RunSeconds(0.5);
    EXPECT_EQ(ui->uIGlobal()->curMoney, before + 10000) << "the counter counts up to the saved money";
}

TEST_F(DebugPanel, NextStepCompletesTheCurrentStep) {
    Stage* stage = gm->CurrentStage;
    ASSERT_NE(stage, nullptr);
    const int step = stage->StageLv;
    panel().Press(B::NextStep);
    // Any higher step will do; the test does not ask for exactly the next one.
    EXPECT_GT(stage->StageLv, step) << "every spot of the step was opened, so the script moved on";
}

TEST_F(DebugPanel, AdsCameraAndShadowSwitchesFlipAndRelabel) {
    panel().Press(B::ads);
    EXPECT_TRUE(AdsManager::instance()->NoAds);
    EXPECT_EQ(label(B::ads), "NoAds");
    panel().Press(B::ads);
    EXPECT_EQ(label(B::ads), "Ads");

    engine::Camera* camera = nullptr;
    // The first enabled camera found is taken as the one the button switches.
    for (engine::Camera* c : h.engine().scene().FindObjectsOfType<engine::Camera>())
        if (c->enabled() && !camera) camera = c;
    ASSERT_NE(camera, nullptr);
    // Kept before the first press, because switching off overwrites the mask with 0, which selects
    // no layer, and switching on must bring back exactly this value.
    const int32_t mask = camera->cullingMask;
    panel().Press(B::Camera);
    EXPECT_EQ(camera->cullingMask, 0);
    EXPECT_EQ(label(B::Camera), "CameraOff");
    panel().Press(B::Camera);
    EXPECT_EQ(camera->cullingMask, mask) << "the mask kept at start comes back";
    EXPECT_EQ(label(B::Camera), "CameraOn");

    panel().Press(B::Light);
    EXPECT_EQ(label(B::Light), "ShadowOff");
    // ASSERT stops at the first renderer still casting, so a failure names one object instead of
    // flooding the output.
    for (auto* r : gm->CurrentStage->gameObject()->GetComponentsInChildren<engine::ShapeRenderer>(true))
        ASSERT_FALSE(r->castShadows) << r->gameObject()->name();
    // The flat shadow is the opposite of the real ones: active while they are off and hidden when
    // they return.
    engine::GameObject* shadow = gm->CurrentStage->PlayerController()->gameObject()->FindChild("Shadow");
    ASSERT_NE(shadow, nullptr);
    EXPECT_TRUE(shadow->activeSelf()) << "without real shadows the boss keeps his flat one";
    panel().Press(B::Light);
    EXPECT_EQ(label(B::Light), "ShadowOn");
    EXPECT_FALSE(shadow->activeSelf());
}

// The overlays are components on the GameManager's object. Switching one off disables it and
// leaves it attached, which is why it can still be fetched after the last press.
TEST_F(DebugPanel, OverlaysSwitchOnTheGameManager) {
    auto* go = gm->gameObject();
    panel().Press(B::fps);
    panel().Press(B::time);
    ASSERT_NE(go->GetComponent<FPSDisplay>(), nullptr);
    EXPECT_TRUE(go->GetComponent<FPSDisplay>()->enabled());
    EXPECT_TRUE(go->GetComponent<TimeDisplay>()->enabled());
    // The shown rate needs time to settle; at 60 frames a second one frame lasts 1/60 s, or 16.7
    // ms.
    h.RunSeconds(3);
    EXPECT_EQ(go->GetComponent<FPSDisplay>()->Text(), "16.7 ms (60 fps)") << "settled on the frame time";
    panel().Press(B::fps);
    EXPECT_FALSE(go->GetComponent<FPSDisplay>()->enabled());
}

TEST_F(DebugPanel, TheMediationScreenDoesNotExistHereAndSaysSo) {
    const int money = user->Money();
    const bool develop = gm->Develop;
    // Emptied so that the message found below can only come from this press. Money and mode are
    // compared to show that the button does nothing else.
    engine::Log::Clear();
    panel().Press(B::Mediation);
    EXPECT_TRUE(engine::Log::Contains("UIDebug : the advertising service has no debugging screen here"));
    EXPECT_EQ(user->Money(), money);
    EXPECT_EQ(gm->Develop, develop);
}

TEST_F(DebugPanel, InterfaceOffHidesTheHudButTheStickStillSteers) {
    panel().Press(B::uiOnOff);
    EXPECT_FALSE(ui->InterfaceShown());
    EXPECT_FALSE(ui->UIGlobalShown()) << "the money display hides with the interface";
    EXPECT_TRUE(panel().button(B::uiOnOff).shown) << "the switch stays, to bring it back";
    EXPECT_FALSE(panel().button(B::uiOnOff).labelShown);
    // The switch is kept shown at an alpha of 0.01, nearly invisible, and returns to full alpha
    // with the interface.
    EXPECT_FLOAT_EQ(panel().button(B::uiOnOff).color.a, 0.01f);
    EXPECT_FALSE(panel().button(B::money).shown);

    PlayerController* player = gm->CurrentStage->PlayerController();
    const engine::Vec3 from = player->transform()->position();
    // Must be a reference: the game reads the engine's own joystick state, and changes to a copy
    // would never reach it.
    engine::JoystickState& stick = h.engine().input().joystick;
    stick.held = true;
    stick.direction = {0, -1};
    h.RunSeconds(0.5);
    // The stick is let go before the position is read, so the boss is not still being steered in
    // the checks that follow.
    stick.held = false;
    stick.direction = {0, 0};
    const engine::Vec3 to = player->transform()->position();
    // Only x and z count, so this is the distance walked over the ground and a change in height
    // cannot pass for walking.
    EXPECT_GT(std::hypot(to.x - from.x, to.z - from.z), 0.3f) << "the hidden stick still walks the boss";

    panel().Press(B::uiOnOff);
    EXPECT_TRUE(ui->UIGlobalShown());
    EXPECT_TRUE(panel().button(B::money).shown);
    EXPECT_FLOAT_EQ(panel().button(B::uiOnOff).color.a, 1.0f);
}

// Two buttons take part: DebugOnOff starts and stops the collecting, while DebugOn only opens the
// window on what has been collected. Opened, it shows the plain log first, and ErrorLog switches
// the text and its colour.
TEST_F(DebugPanel, TheLogWindowCollectsMessagesAndErrorsApartWhileListening) {
    engine::Log::Write("before listening");
    panel().Press(B::DebugOnOff);
    EXPECT_EQ(label(B::DebugOnOff), "DebugOn");
    engine::Log::Write("plain one");
    engine::Log::Error("broken", "at Stage::Build");
    engine::Log::Warning("a warning");
    panel().Press(B::DebugOn);
    EXPECT_TRUE(panel().debugPopup);
    EXPECT_EQ(panel().debugLog.find("before listening"), std::string::npos);
    EXPECT_NE(panel().debugLog.find("plain one\n"), std::string::npos);
    EXPECT_EQ(panel().debugLog.find("a warning"), std::string::npos) << "warnings are not collected";
    // An error is stored as its message, a separator, its stack text and a line end.
    EXPECT_EQ(panel().errorLog, "broken |||| at Stage::Build\n");
    EXPECT_EQ(panel().debugText, panel().debugLog);
    EXPECT_FLOAT_EQ(panel().debugTextColor.g, 1.0f);
    panel().Press(B::ErrorLog);
    EXPECT_EQ(panel().debugText, panel().errorLog);
    EXPECT_FLOAT_EQ(panel().debugTextColor.g, 0.0f) << "errors in red";
    panel().Press(B::DebugExit);
    EXPECT_FALSE(panel().debugPopup);

    panel().Press(B::DebugOnOff);
    engine::Log::Write("after listening");
    EXPECT_EQ(panel().debugLog.find("after listening"), std::string::npos);
}

// Messages of these lengths keep coming; each log stays within its limit and keeps its newest text.
class LogTrim : public ::testing::TestWithParam<size_t> {};

// The panel is built without a game and fed through its log handler directly, so the log holds
// nothing but these messages.
TEST_P(LogTrim, EachLogStaysBoundedWhateverTheMessageSize) {
    UIDebug panel;
    const std::string body(GetParam(), 'x');
    // Enough messages for about three times the limit: with a limit of 10,000, size 40 gives 750 +
    // 3 messages and size 9990 gives 3 + 3.
    const int count = static_cast<int>(3 * UIDebug::kLogLimit / GetParam()) + 3;  // well past the limit
    for (int i = 0; i < count; ++i) {
        std::string tag = std::to_string(i);
        // Numbers only grow and the body is all x, so a tag such as #12 cannot match an earlier
        // message; finding it proves that the newest one survived the trim.
        tag.insert(tag.begin(), '#');
        panel.OnLogMessageReceived(tag + body, "", static_cast<int32_t>(engine::LogType::Log));
        ASSERT_LE(panel.debugLog.size(), UIDebug::kLogLimit) << "after message " << i;
        EXPECT_NE(panel.debugLog.find(tag), std::string::npos) << "the newest message is kept";
    }
    EXPECT_TRUE(panel.errorLog.empty()) << "the error log is trimmed on its own";
    for (int i = 0; i < count; ++i)
        panel.OnLogMessageReceived("error", body, static_cast<int32_t>(engine::LogType::Exception));
    EXPECT_LE(panel.errorLog.size(), UIDebug::kLogLimit);
    // The lower bound fails a log that is simply emptied when full. The 20 covers the 12
    // characters around the body: error, the separator and the line end. It is written as a sum
    // because the sizes are unsigned, and subtracting 9990 and a trim step from the limit could
    // wrap to a huge number.
    EXPECT_GE(panel.errorLog.size() + UIDebug::kLogTrim + GetParam() + 20, UIDebug::kLogLimit)
        << "no more than a trim step and a message go at a time";
}

// From many small messages, through one just under the trim step of 1,000 and one needing several
// steps, to one that nearly fills the log by itself.
INSTANTIATE_TEST_SUITE_P(Sizes, LogTrim, ::testing::Values(40, 999, 3000, 9990));

TEST(LogTrimCut, ShortMessagesLoseTheOldestThousandAndAWideCharacterIsNeverSplit) {
    std::string log(10001, 'a');
    UIDebug::Trim(log);
    EXPECT_EQ(log.size(), 9001u) << "past the limit a trim step of 1,000 goes";
    std::string korean;
    while (korean.size() <= UIDebug::kLogLimit) korean += "가";  // three bytes each
    // A step of 1,000 bytes is not a multiple of 3, so a plain cut would leave the log starting
    // inside a character. A length divisible by 3 and a whole first character show that the cut
    // was moved to a boundary.
    UIDebug::Trim(korean);
    EXPECT_EQ(korean.size() % 3, 0u);
    EXPECT_EQ(korean.substr(0, 3), "가");
}

TEST(OverlayText, PlayTimeAndFrameRateFormats) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Fractions are dropped, so 59.9 stays at 59, and hours grow past two digits: 360000 / 3600 =
    // 100. Negative time reads as zero. NaN does too, although it compares false with everything
    // and so would slip past a plain test for less than zero.
    for (Case c : {Case{0, "00:00:00"}, Case{59.9, "00:00:59"}, Case{3661, "01:01:01"},
                   Case{360000, "100:00:00"}, Case{-5, "00:00:00"}, Case{std::nan(""), "00:00:00"}})
        EXPECT_EQ(TimeDisplay::Format(c.seconds), c.text) << c.seconds;
    // The sizes fit a fiftieth of the given length with the fraction dropped: 1280 / 50 = 25.6
    // gives 25 and 720 / 50 = 14.4 gives 14.
    EXPECT_EQ(TimeDisplay::FontSize(1280), 25);
    EXPECT_EQ(FPSDisplay::FontSize(1280), 25);
    EXPECT_EQ(FPSDisplay::FontSize(720), 14);
}

}  // namespace
}  // namespace sakanova
