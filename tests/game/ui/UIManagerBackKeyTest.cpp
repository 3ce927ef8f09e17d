// The back key (Escape on the desktop): in play it asks whether to quit, a second press closes
// the question, it does nothing while loading; the question notes the time it was asked.
#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/save/UserDataManager.h"
#include "game/ui/UIManager.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

class BackKey : public ::testing::Test {
  protected:
    void SetUp() override {
        user = UserDataManager::instance();
        ui = UIManager::instance();
        gm = GameManager::instance();
    }
    void Press() {
        f.engine.input().backPressed = true;
        f.Frames(1);
        f.engine.input().backPressed = false;
        f.Frames(1);
    }

    test::EngineFixture f;
    UserDataManager* user = nullptr;
    UIManager* ui = nullptr;
    GameManager* gm = nullptr;
};

TEST_F(BackKey, AsksToQuitInPlayClosesOnTheSecondPressAndIsIgnoredWhileLoading) {
    gm->gameStep = GameStep::Loading;
    Press();
    EXPECT_EQ(ui->OpenedPopup(), PopupType::None) << "loading";

    gm->gameStep = GameStep::InGame;
    Press();
    EXPECT_EQ(ui->OpenedPopup(), PopupType::Escape);
    Press();
    EXPECT_EQ(ui->OpenedPopup(), PopupType::None);

    // Another popup open: the back key closes it rather than asking.
    ui->OpenPopup(PopupType::Option);
    Press();
    EXPECT_EQ(ui->OpenedPopup(), PopupType::None);
    EXPECT_FALSE(f.engine.quitRequested);
}

TEST_F(BackKey, TheQuestionStoresTheVisitTimeAndItsQuitButtonEndsTheGame) {
    gm->gameStep = GameStep::InGame;
    f.Seconds(90);
    engine::LocalDateTime asked = f.engine.clock().Now();
    Press();
    ASSERT_EQ(ui->OpenedPopup(), PopupType::Escape);
    auto seconds = [](const engine::LocalDateTime& t) { return engine::WallClock::ToMs(t) / 1000; };
    EXPECT_EQ(seconds(user->LastConnectTime()), seconds(asked))
        << "offline earnings count from the moment the question was shown";
    f.Seconds(5);
    ui->CloseAllPopup();  // cancelled: the time stays
    EXPECT_EQ(seconds(user->LastConnectTime()), seconds(asked));

    Press();
    ui->QuitGame();
    EXPECT_TRUE(f.engine.quitRequested);
}

}  // namespace
}  // namespace sakanova
