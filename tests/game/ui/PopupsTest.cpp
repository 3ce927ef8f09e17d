// The popups of a game in play, pressed through their button methods as the front end does:
// the stage list and its rows, the options, the staff list, the rating request and the
// earnings claim; and the manager that shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/log/Log.h"
#include "game/core/GameManager.h"
#include "game/data/DataManager.h"
#include "game/save/UserDataManager.h"
#include "game/ui/LocalizeManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPopup_Employment.h"
#include "game/ui/UIPopup_OfflineEarning.h"
#include "game/ui/UIPopup_Option.h"
#include "game/ui/UIPopup_Rating.h"
#include "game/ui/UIPopup_StageSelect.h"
#include "game/ui/WordIds.h"
#include "support/FakeAdsService.h"
#include "support/GameHarness.h"

namespace sakanova {
namespace {

// A video service whose answer the test sets: every load finds a video, and a shown one is
// watched to the end when `reward` is set, closed early otherwise.
using AnsweringAds = test::FakeAdsService;

// Each test plays a complete game driven by the harness h, started and run to play in SetUp. The
// raw pointers are only views: the singletons and the engine's services hold the objects, so a
// test must not delete or keep them.
class Popups : public ::testing::Test {
  protected:
    void SetUp() override {
        // The pointer is taken before the move, because ads is empty afterwards and the services
        // own the fake from then on. It is put in before Start, so the session starts with the
        // fake already in place.
        auto ads = std::make_unique<AnsweringAds>();
        videos = ads.get();
        videos->reward = false;
        h.engine().services().ads = std::move(ads);
        ASSERT_TRUE(h.session->Start());
        ASSERT_TRUE(h.RunUntilInGame());
        ui = UIManager::instance();
        user = UserDataManager::instance();
        ui->popupPresenter = true;
    }
    template <class T>
    T& Popup() {
        // ASSERT_NE cannot be used here: it returns without a value, which a function returning T&
        // does not allow.
        T* p = ui->GetPopup<T>();
        EXPECT_NE(p, nullptr);
        return *p;
    }
    // Both times are cut to whole seconds, so a payment and the check just after it compare equal
    // although some milliseconds lie between them: 7200001 and 7200900 both read 7200.
    int64_t LastVisitSeconds() { return engine::WallClock::ToMs(user->LastConnectTime()) / 1000; }
    int64_t NowSeconds() { return h.engine().clock().NowLocalMs() / 1000; }

    test::GameHarness h;
    AnsweringAds* videos = nullptr;
    UIManager* ui = nullptr;
    UserDataManager* user = nullptr;
};

// Open here means that the table offers the stage, not that the player may enter it. A row offered
// but not yet opened by the player therefore shows both the open object and the lock.
TEST_F(Popups, StageRowsShowHereLockedOpenAndClosed) {
    user->AddOpenStage(3);
    ui->SetPopup(PopupType::StageSelect, {UIParam{}}, true);
    auto& list = Popup<UIPopup_StageSelect>();
    ASSERT_GE(list.m_uIItemStageSelects.size(), 5u) << "one row per stage of the stage table";
    const std::string name1 = LocalizeManager::instance()->GetText(WordIds::RestaurantName(1));
    struct Row {
        int no;
        bool open, here, unlocked, locked;
    };
    // Stage 1 is the one in play, stage 3 was opened by hand above, stage 2 is offered but still
    // locked, and stage 4 is not offered.
    for (Row r : {Row{1, true, true, false, false}, Row{2, true, false, false, true},
                  Row{3, true, false, true, false}, Row{4, false, false, false, false}}) {
        // Rows lie in stage order from index 0, so stage 3 is row 2.
        const UIItem_StageSelect& row = list.m_uIItemStageSelects[static_cast<size_t>(r.no - 1)];
        EXPECT_EQ(row.m_no, r.no);
        EXPECT_EQ(row.m_openObject, r.open) << r.no;
        EXPECT_EQ(row.m_closeObject, !r.open) << r.no;
        // A closed row is judged by its open and close objects alone; the three last values given
        // for stage 4 are not compared.
        if (!r.open) continue;
        EXPECT_EQ(row.m_hereObject, r.here) << r.no;
        EXPECT_EQ(row.m_unlockObject, r.unlocked) << r.no;
        EXPECT_EQ(row.m_lockObject, r.locked) << r.no;
    }
    EXPECT_EQ(list.m_uIItemStageSelects[0].m_restaurantText, name1 + "  1");
    // The lock text names the unlock number the table gives stage 2.
    const std::string& lock = list.m_uIItemStageSelects[1].m_lockText;
    // A leftover placeholder would mean that the number was never filled in, so both its absence
    // and the number's presence are checked.
    EXPECT_EQ(lock.find("{0}"), std::string::npos) << lock;
    EXPECT_NE(lock.find(std::to_string(DataManager::instance()->GetStageOpenCondition(2))), std::string::npos)
        << lock;
}

// SelectStage has two ways out: with a callback in the popup's parameter it only reports the
// choice, and without one it starts the journey itself. Both close the list, while a refused stage
// leaves it open and reports nothing.
TEST_F(Popups, OnlyAStageThePlayerOpenedAndTheTableOffersIsTravelledTo) {
    auto& list = Popup<UIPopup_StageSelect>();
    int chosen = 0;
    // Declared as std::function and not auto, so that UIParam is given this type and not the
    // lambda's own.
    std::function<void(int)> spot = [&](int no) { chosen = no; };
    ui->SetPopup(PopupType::StageSelect, {UIParam{spot}}, true);
    struct Case {
        const char* what;
        int no;
    };
    // chosen is not reset between cases, so a zero after the last one shows that none of the four
    // reached the callback.
    for (Case c : {Case{"the stage in play", 1}, Case{"a stage not opened yet", 2},
                   Case{"a stage not offered", 4}, Case{"a stage the table does not list", 60}}) {
        list.SelectStage(c.no);
        EXPECT_EQ(chosen, 0) << c.what;
        EXPECT_TRUE(ui->PopupShown(PopupType::StageSelect)) << c.what << ": the list stays open";
    }
    // Stage 2 was refused in the loop above; opening it for the player is the only thing that
    // changes before it is accepted.
    user->AddOpenStage(2);
    list.SelectStage(2);
    EXPECT_EQ(chosen, 2) << "the travel spot hears the choice";
    EXPECT_EQ(ui->OpenedPopup(), PopupType::None);
    EXPECT_EQ(GameManager::instance()->CurrentStageNo, 1) << "the spot's departure travels, not the list";

    // From the HUD's button there is no callback: the list travels itself.
    ui->SetPopup(PopupType::StageSelect, {UIParam{}}, true);
    // Travelling loads another stage, so the stage numbers are read only once the game is back in
    // play.
    list.SelectStage(2);
    EXPECT_EQ(ui->OpenedPopup(), PopupType::None);
    ASSERT_TRUE(h.RunUntilInGame());
    EXPECT_EQ(GameManager::instance()->CurrentStageNo, 2);
    EXPECT_EQ(user->CurrentStageNo(), 2);
    ASSERT_NE(GameManager::instance()->CurrentStage, nullptr) << "the second restaurant loads";
}

TEST_F(Popups, RatingSendsItsStarsAndOnlyAHappyPlayerIsSentToTheStore) {
    auto& rating = Popup<UIPopup_Rating>();
    // The same popup object serves every pass. Leaving and submitting are tried before a star is
    // chosen, so the pass also proves that showing it again forgets the previous answer: stars
    // left over from pass 2 would send an event in pass 3.
    for (int stars = 1; stars <= 5; ++stars) {
        h.analytics->designEvents.clear();
        ui->SetPopup(PopupType::Rating, {}, true);
        rating.OnClickExit();
        EXPECT_TRUE(rating.shown) << "no way out by the button before an answer";
        rating.OnClickSubmit();
        EXPECT_TRUE(h.analytics->designEvents.empty()) << "nothing to submit before a star";
        rating.OnClickStar(stars);
        // Stars light from the left: 3 stars light images 0, 1 and 2 and leave 3 and 4 dark.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(rating.m_starImages[i], i < stars) << stars;
        // The log is emptied first, or the store line written for 4 stars would still be found in
        // the pass for 5.
        engine::Log::Clear();
        rating.OnClickSubmit();
        rating.OnClickStar(1);  // after submitting the stars stay
        EXPECT_EQ(rating.m_starCount, stars);
        // Comparing the whole list proves that exactly one event went out and that the late star
        // press sent none.
        EXPECT_EQ(h.analytics->designEvents, std::vector<std::string>{"Rating:" + std::to_string(stars)});
        bool store = engine::Log::Contains("OpenURL : " + ui->storeUrl);
        // Four and five stars close the popup and open the store page. One to three keep it open
        // with the thanks shown and the submit button gone, and only then does the exit button
        // work.
        if (stars > 3) {
            EXPECT_FALSE(rating.shown) << stars;
            EXPECT_TRUE(store) << stars;
        } else {
            EXPECT_TRUE(rating.shown && rating.m_tkObject && !rating.m_submitBtn) << stars;
            EXPECT_FALSE(store) << stars;
            rating.OnClickExit();
            EXPECT_FALSE(rating.shown) << "the thanked player closes it himself";
        }
    }
    // With a test variant set, the event carries the variant as well: 2 stars under A become
    // AB:Rating:A:2 instead of Rating:2.
    user->SetABTest(Mode::A);
    h.analytics->designEvents.clear();
    ui->SetPopup(PopupType::Rating, {}, true);
    rating.OnClickStar(2);
    rating.OnClickSubmit();
    EXPECT_EQ(h.analytics->designEvents, std::vector<std::string>{"AB:Rating:A:2"});
}

TEST_F(Popups, OptionsToggleTheSavedFlagsOpenThePrivacyPageAndHideTheDeveloperGesture) {
    std::vector<std::string> opened;
    // The opener is replaced by a recorder, so the address is captured and no browser starts;
    // returning true reports the page as opened.
    ui->urlOpener = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    auto& option = Popup<UIPopup_Option>();
    ui->SetPopup(PopupType::Option, {}, true);
    ASSERT_TRUE(user->Sound() && user->Haptic());
    option.OnClickSound();
    EXPECT_FALSE(user->Sound());
    // Index 0 is the image for on and index 1 the image for off, and the two swap with the flag.
    EXPECT_FALSE(option.img_sounds[0]);
    EXPECT_TRUE(option.img_sounds[1]);
    EXPECT_TRUE(user->Haptic()) << "one toggle at a time";
    option.OnClickHaptic();
    EXPECT_FALSE(user->Haptic());
    EXPECT_TRUE(option.img_haptics[1]);
    option.OnClickSound();
    EXPECT_TRUE(user->Sound() && option.img_sounds[0]);
    option.OnClickPrivacyPolicy();
    EXPECT_EQ(opened, std::vector<std::string>{ui->privacyPolicyUrl});

    // The gesture flips the mode, so the test compares with the value before it instead of
    // expecting true. The order of the five taps matters.
    const bool develop = GameManager::instance()->Develop;
    for (int area : {DeveloperGesture::TopLeft, DeveloperGesture::TopRight, DeveloperGesture::TopLeft,
                     DeveloperGesture::TopLeft, DeveloperGesture::TopRight})
        option.OnTapHiddenArea(area);
    EXPECT_NE(GameManager::instance()->Develop, develop);
    // The back key closes the option popup like any other.
    h.engine().input().backPressed = true;
    // One frame is run with the key down so that the game sees the press, and the key is released
    // at once so that later frames do not see it again.
    h.RunSeconds(1.0 / 60.0);
    h.engine().input().backPressed = false;
    EXPECT_FALSE(option.shown);
    EXPECT_EQ(ui->OpenedPopup(), PopupType::None);
}

TEST_F(Popups, TheStaffListShowsEveryKindHiredForGood) {
    auto& staff = Popup<UIPopup_Employment>();
    ui->SetPopup(PopupType::Employment, {}, true);
    EXPECT_FALSE(staff.m_contractRenewalBtn);
    // The rows are taken by reference so that each press acts on the popup's own row and not on a
    // copy.
    for (UIItem_PartTime& row : staff.m_uiitem_partTimes) {
        row.OnClickHire();
        EXPECT_TRUE(row.m_hiredObject && row.m_permanent) << static_cast<int>(row.m_npcType);
        EXPECT_FALSE(row.m_firedObject || row.m_hiredTimer) << static_cast<int>(row.m_npcType);
    }
}

// The last argument of SetPopup closes the others when true. Passing false stacks popups, and the
// back key then takes them off one at a time, highest type first; with none left it opens the
// Escape popup.
TEST_F(Popups, TheBackKeyHidesTheTopmostPopupAndTypesWithoutAPopupAreSkipped) {
    ui->SetPopup(PopupType::Option, {}, true);
    ui->SetPopup(PopupType::Employment, {}, false);  // two at once
    ui->SetPopup(static_cast<PopupType>(5), {}, false);
    EXPECT_EQ(ui->Popup(static_cast<PopupType>(5)), nullptr);
    ui->BackKey();
    EXPECT_TRUE(ui->PopupShown(PopupType::Option));
    EXPECT_FALSE(ui->PopupShown(PopupType::Employment)) << "the higher type goes first";
    ui->BackKey();
    EXPECT_EQ(ui->OpenedPopup(), PopupType::None);
    ui->BackKey();
    EXPECT_EQ(ui->OpenedPopup(), PopupType::Escape);
    ui->SetPopup(PopupType::None, {}, false);
    EXPECT_EQ(ui->OpenedPopup(), PopupType::Escape) << "None without allOff changes nothing";
    EXPECT_TRUE(engine::Log::Contains("Bottom Setting : 0"));
}

// The earnings offer is paid once, whatever closes it, and the payment and the new last visit
// are stored together.
TEST_F(Popups, EarningsArePaidExactlyOnceWhateverClosesTheOffer) {
    auto& income = Popup<UIPopup_OfflineEarning>();
    struct Case {
        const char* what;
        // The closing action is stored as a function so that all the ways out run through the same
        // checks below.
        std::function<void()> close;
        int64_t paid;
    };
    const std::vector<Case> cases = {
        {"the plain claim", [&] { income.OnClickExit(); }, 250},
        {"the back key", [&] { ui->BackKey(); }, 250},
        {"another popup opened alone", [&] { ui->SetPopup(PopupType::Rating, {}, true); }, 250},
        {"every popup closed", [&] { ui->CloseAllPopup(); }, 250},
        {"the game paused", [&] { h.engine().NotifyPause(true); }, 250},
        {"the game quit", [&] { h.engine().NotifyQuit(); }, 250},
        {"a watched video",
         [&] {
             videos->reward = true;
             income.AdsClaim();
             h.RunSeconds(0.05);  // the answer comes a moment after the video closes
         },
         750},
    };
    for (const Case& c : cases) {
        // Time passes before every case, so the last visit stored by the previous one cannot be
        // mistaken for a new one.
        h.RunSeconds(61);
        // Read anew each time because the payments add up over the cases.
        int before = user->Money();
        ui->SetPopup(PopupType::Income, {UIParam{int64_t{250}}}, true);
        EXPECT_EQ(income.earnedText, "250");
        // The video offer is three times the plain one: 3 x 250 = 750.
        EXPECT_EQ(income.adsEarnedText, "750");
        c.close();
        EXPECT_FALSE(income.shown) << c.what;
        EXPECT_EQ(user->Money(), before + c.paid) << c.what;
        EXPECT_EQ(LastVisitSeconds(), NowSeconds()) << c.what << ": the last visit moves with the payment";
        // Nothing more is paid by a second claim, the coins landing, or closing again.
        income.OnClickExit();
        income.AdsClaim();
        ui->CloseAllPopup();
        // Ends the pause made by the pause case, so the seconds that follow run in a resumed game.
        h.engine().NotifyPause(false);
        h.RunSeconds(3);
        EXPECT_EQ(user->Money(), before + c.paid) << c.what;
        ui->CloseAllPopup();
        // Cleared only here, so in the video case the second AdsClaim above ran while a watched
        // video would still have been rewarded, and even that paid nothing.
        videos->reward = false;
    }
    // A refused video keeps the offer open and the money as it was.
    int before = user->Money();
    // The reward flag is false again after the loop, so this video closes early. The offer must
    // survive that, and the plain claim then still pays its 250.
    ui->SetPopup(PopupType::Income, {UIParam{int64_t{250}}}, true);
    income.AdsClaim();
    h.RunSeconds(0.05);
    EXPECT_TRUE(income.shown);
    EXPECT_EQ(user->Money(), before);
    income.OnClickExit();
    EXPECT_EQ(user->Money(), before + 250);
}

}  // namespace
}  // namespace sakanova
