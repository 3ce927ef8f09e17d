// The rating request of the script: asked once per player, waiting for the popup to close, and
// never holding up the script where no front end can show the popup.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "game/core/Enums.h"
#include "game/save/UserDataManager.h"
#include "game/tutorial/Tutorial_Review.h"
#include "game/ui/UIManager.h"
#include "support/GameHarness.h"

namespace sakanova {
namespace {

class TutorialReview : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(h.session->Start());
        ASSERT_TRUE(h.RunUntilInGame());
        entry = h.engine().scene().CreateObject("GuideScript")->AddComponent<Tutorial_Review>();
        entry->SetEnabled(false);
        entry->Initialize([this] { ++successes; });
    }
    UserDataManager& save() { return *UserDataManager::instance(); }
    UIManager& ui() { return *UIManager::instance(); }

    test::GameHarness h;
    Tutorial_Review* entry = nullptr;
    int successes = 0;
};

TEST_F(TutorialReview, WithAFrontEndItShowsThePopupOnceAndSucceedsWhenThePlayerClosesIt) {
    ui().popupPresenter = true;
    entry->Execute();
    EXPECT_TRUE(save().Review()) << "stored before the answer";
    EXPECT_EQ(ui().OpenedPopup(), PopupType::Rating);
    h.RunSeconds(1);
    EXPECT_EQ(successes, 0) << "waits for the player";
    ui().CloseAllPopup();
    h.RunSeconds(0.1);
    EXPECT_EQ(successes, 1);
    h.RunSeconds(0.5);
    EXPECT_EQ(successes, 1) << "once";

    // Asked again (the step replayed after a restart): the flag is set, no popup.
    entry->Initialize([this] { ++successes; });
    entry->Execute();
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(ui().OpenedPopup(), PopupType::None);
}

TEST_F(TutorialReview, WithoutAFrontEndThePopupIsClosedUnansweredAndTheScriptGoesOn) {
    ui().popupPresenter = false;
    entry->Execute();
    h.RunSeconds(0.1);
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(save().Review()) << "not asked again later";
    EXPECT_EQ(ui().OpenedPopup(), PopupType::None);
    EXPECT_TRUE(engine::Log::Contains(
        "Tutorial_Review : no front end shows popups, the rating popup is closed unanswered"));
}

}  // namespace
}  // namespace sakanova
