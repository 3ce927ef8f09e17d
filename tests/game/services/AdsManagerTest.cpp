// Rewarded videos from the caller's side down to the mediation service's notices: the
// developer switch, no advert, a full watch and an early close, the close grace, the retry
// delays, the analytics of an earned video in both forms, and the faults of one showing
// leaking into the next, a replaced request and a service that never says it is ready.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/core/GameManager.h"
#include "game/save/UserDataManager.h"
#include "game/services/AdMediationManager.h"
#include "game/services/AdsManager.h"
#include "support/EngineFixture.h"
#include "support/FakeAdsService.h"

namespace sakanova {
namespace {

constexpr float kFrame = 0.01f;

// The engine's services own both fakes; the fixture keeps plain pointers to them so that a test
// can play the advert service's part and read what was reported. The pointers hold only while the
// engine keeps those same objects.
class AdsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The plain pointer is taken before the move, because the unique_ptr is null afterwards.
        auto a = std::make_unique<engine::MemoryAnalyticsService>();
        analytics = a.get();
        f.engine.services().analytics = std::move(a);
        auto s = std::make_unique<test::FakeAdsService>();
        ads = s.get();
        f.engine.services().ads = std::move(s);
        UserDataManager::instance();
    }
    // The first load already runs in here, so switches such as fill, autoLoad and answerInitialize
    // must be set before this call. Custom events of the loading itself are dropped, which lets
    // the tests compare only what a showing reports.
    void Start() {
        AdsManager::instance()->Load([this] { ++completed; });
        analytics->customEvents.clear();
    }
    void Frames(int n) { f.Frames(n, kFrame); }
    // Asks for a video; the answer lands in `answers`.
    void Ask(RewardVideo kind = RewardVideo::Boost) {
        // The callback can run inside ShowReward, when a request is refused or granted at once, or
        // some frames later. Checking answers with no Frames call in between tells the two apart.
        AdsManager::instance()->ShowReward(kind, [this](bool ok) { answers.push_back(ok); });
    }
    // Matches a whole log line, not a part of one.
    bool HasLog(const std::string& line) {
        auto lines = engine::Log::Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    test::EngineFixture f;
    engine::MemoryAnalyticsService* analytics = nullptr;
    test::FakeAdsService* ads = nullptr;
    int completed = 0;
    std::vector<bool> answers;
};

TEST_F(AdsTest, WithNoAdsEveryRequestSucceedsAtOnceUnseenAndUnreported) {
    Start();
    AdsManager* m = AdsManager::instance();
    m->NoAds = true;
    // Both values are tried because a video that really plays clears the switch and sets it again,
    // while a request granted without one must not touch it.
    for (bool enabled : {false, true}) {
        m->SetEnableAds(enabled);
        Ask();
        EXPECT_EQ(m->EnableAds(), enabled) << "left as it was";
    }
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(ads->shown, 0);
    EXPECT_TRUE(analytics->designEvents.empty());
    EXPECT_TRUE(analytics->customEvents.empty());
}

TEST_F(AdsTest, WithNoAdvertARequestFailsAtOnceAndLeavesEnableAds) {
    // Set before Start, so the load made there already comes back empty.
    ads->fill = false;
    Start();
    AdsManager* m = AdsManager::instance();
    for (bool enabled : {false, true}) {
        m->SetEnableAds(enabled);
        Ask();
        EXPECT_EQ(m->EnableAds(), enabled);
    }
    EXPECT_EQ(answers, (std::vector<bool>{false, false})) << "answered before ShowReward returned";
    EXPECT_EQ(ads->shown, 0);
}

TEST_F(AdsTest, AWatchedVideoAnswersTrueAMomentAfterTheCloseAndAnEarlyCloseFalse) {
    Start();
    // With autoWatch off the test sends the notices itself, in whatever order and at whatever
    // moment it needs.
    ads->autoWatch = false;
    AdsManager* m = AdsManager::instance();
    m->SetEnableAds(true);

    Ask();
    EXPECT_FALSE(m->EnableAds()) << "cleared while the video plays";
    ads->Displayed();
    ads->Reward();
    ads->Hidden();
    // The reward is already known here, yet the answer is held back, because a reward notice may
    // also arrive just after the close.
    EXPECT_TRUE(answers.empty()) << "the answer waits out the grace";
    // Four frames are 0.04 s, enough to outlast the grace; one frame of 0.01 s is not.
    Frames(4);
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_TRUE(m->EnableAds());

    answers.clear();
    Ask();
    ads->Displayed();
    ads->Hidden();
    Frames(4);
    EXPECT_EQ(answers, (std::vector<bool>{false})) << "closed before the reward";
    EXPECT_TRUE(m->EnableAds()) << "set again whatever the outcome";
}

TEST_F(AdsTest, ARewardNoticeJustAfterTheCloseStillCountsButNotOneAfterTheGrace) {
    Start();
    ads->autoWatch = false;
    Ask();
    ads->Displayed();
    ads->Hidden();
    Frames(1);  // 0.01 s after the close
    ads->Reward();
    // Together with the frame before the reward this makes 0.04 s since the close, so the grace is
    // over and the late reward has been counted.
    Frames(3);
    EXPECT_EQ(answers, (std::vector<bool>{true}));

    answers.clear();
    Ask();
    ads->Displayed();
    ads->Hidden();
    Frames(4);
    // The answer false has gone out by now. The exact comparison below shows that this reward
    // neither changes it nor adds a second answer.
    ads->Reward();
    Frames(4);
    EXPECT_EQ(answers, (std::vector<bool>{false}));
}

TEST_F(AdsTest, FailedLoadsWaitTwoFourEightSixteenSixteenAndOneSuccessResetsTheWait) {
    ads->fill = false;
    Start();
    // The load made by Start has failed, so the first wait begins here.
    ASSERT_EQ(ads->loads, 1);
    std::vector<double> at;
    // Runs frames of 0.05 s until the load count reaches n, then notes the game time. The limit of
    // 10000 frames, 500 s, ends the loop if a retry never comes.
    auto stepUntilLoads = [&](int n) {
        for (int i = 0; i < 10000 && ads->loads < n; ++i) f.Frames(1, 0.05f);
        at.push_back(f.engine.time().time);
    };
    double start = f.engine.time().time;
    for (int n = 2; n <= 6; ++n) stepUntilLoads(n);
    std::vector<double> waits;
    // The start moves along with each load, turning times into gaps: loads at about 2, 6, 14, 30
    // and 46 s give waits of 2, 4, 8, 16 and 16.
    for (double t : at) {
        waits.push_back(t - start);
        start = t;
    }
    const double want[] = {2, 4, 8, 16, 16};
    ASSERT_EQ(waits.size(), 5u);
    // A load is noticed only at the end of a 0.05 s frame, so the tolerance is slightly more than
    // one frame.
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(waits[i], want[i], 0.06) << "wait " << i + 1;

    // The seventh load succeeds, which puts the count back to 0 and the next delay back to 2 s
    // instead of leaving it at 16.
    ads->fill = true;
    stepUntilLoads(7);
    EXPECT_EQ(AdMediationManager::instance()->m_rewardRetryCount, 0);
    EXPECT_FLOAT_EQ(AdMediationManager::instance()->NextRetryDelay(), 2.0f);
    EXPECT_TRUE(HasLog("RewardedAd Load Failed Event"));
    EXPECT_TRUE(HasLog("RewardedAd Loaded Event"));
}

TEST_F(AdsTest, ADisplayFailureAnswersFalseAndRetries) {
    Start();
    ads->autoWatch = false;
    Ask();
    ads->DisplayFailed();
    // No frames have run: a video that never appeared has no close to wait for, so the caller
    // hears at once. The failure also counts as one step of the retry delay.
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_EQ(AdMediationManager::instance()->m_rewardRetryCount, 1);
    EXPECT_TRUE(AdsManager::instance()->EnableAds());
    EXPECT_TRUE(HasLog("RewardedAd Failed To Display Event"));
}

TEST_F(AdsTest, AWatchedVideoIsPaidEvenWhenTheNextLoadFailsAtOnceAndTheFlagDoesNotCarryOver) {
    Start();
    ads->autoWatch = false;
    Ask();
    ads->Displayed();
    ads->Reward();
    ads->fill = false;  // the load the close starts fails before the grace is over
    ads->Hidden();
    EXPECT_TRUE(answers.empty());
    Frames(4);
    EXPECT_EQ(answers, (std::vector<bool>{true})) << "the watched video is paid";

    // Fill is still off, so the advert is announced by hand; otherwise the request would be
    // refused for want of an advert and prove nothing about the old reward flag.
    ads->Loaded();
    Ask();
    ads->Displayed();
    ads->Hidden();
    Frames(4);
    EXPECT_EQ(answers, (std::vector<bool>{true, false})) << "the next showing, closed early, is not";
}

TEST_F(AdsTest, ASecondRequestAnswersTheFirstFalseSoEveryCallbackRunsOnce) {
    Start();
    ads->autoWatch = false;
    int first = 0, second = 0;
    bool secondOk = false;
    AdsManager::instance()->ShowReward(RewardVideo::Boost, [&](bool ok) {
        ++first;
        EXPECT_FALSE(ok);
    });
    ads->ready = true;  // the service would show another
    AdsManager::instance()->ShowReward(RewardVideo::TunaGet, [&](bool ok) {
        ++second;
        secondOk = ok;
    });
    EXPECT_EQ(first, 1) << "the replaced request hears no at once";
    // The notices from here on belong to the second request alone; the first has had its answer
    // and must not be called again.
    ads->Displayed();
    ads->Reward();
    ads->Hidden();
    Frames(4);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(secondOk);
}

TEST_F(AdsTest, AServiceThatNeverSaysItIsReadyHoldsTheStartOnlyUntilTheTimeOut) {
    ads->answerInitialize = false;
    Start();
    // 49 frames of 0.1 s are 4.9 s, just short of the limit; two more make 5.1 s, so rounding in
    // the added frame times cannot decide the result.
    f.Frames(49, 0.1f);
    EXPECT_EQ(completed, 0);
    f.Frames(2, 0.1f);
    EXPECT_EQ(completed, 1) << "the start goes on after 5 s";
    EXPECT_TRUE(HasLog("AdMediationManager Initialize Timeout"));
    Ask();
    EXPECT_EQ(answers, (std::vector<bool>{false})) << "refused at once until the service is ready";
    EXPECT_EQ(ads->loads, 0);

    // Becoming ready late starts the first load but does not report the start as complete again,
    // as the time-out has done that.
    ads->FinishInitialize();
    EXPECT_EQ(completed, 1) << "the start is not run twice";
    EXPECT_EQ(ads->loads, 1);
    Ask();
    Frames(4);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

TEST_F(AdsTest, AServiceReadyAtOnceStartsWithoutWaitingAndWithTheBuildKeyAndUnit) {
    Start();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(AdMediationManager::SdkKeyWellFormed(ads->key)) << ads->key;
    EXPECT_TRUE(AdMediationManager::UnitIdWellFormed(ads->unit)) << ads->unit;
    // Six seconds pass the 5 s limit, so a time-out left running would show up here.
    f.Frames(60, 0.1f);
    EXPECT_EQ(completed, 1) << "no late second start from the time-out";
    EXPECT_FALSE(HasLog("AdMediationManager Initialize Timeout"));
}

TEST(AdsKeys, TheKeyAndUnitChecksFollowTheirFormats) {
    // 80 letters and 6 more characters make 86. The next key fails for having 85, and the one
    // after has 86 but fails for its exclamation mark. A unit is 16 digits of lower-case hex, so
    // capitals or 15 characters are refused.
    EXPECT_TRUE(AdMediationManager::SdkKeyWellFormed(std::string(80, 'a') + "-_0Z9z"));
    EXPECT_FALSE(AdMediationManager::SdkKeyWellFormed(std::string(85, 'a')));
    EXPECT_FALSE(AdMediationManager::SdkKeyWellFormed(std::string(85, 'a') + "!"));
    EXPECT_TRUE(AdMediationManager::UnitIdWellFormed("0123456789abcdef"));
    EXPECT_FALSE(AdMediationManager::UnitIdWellFormed("0123456789ABCDEF"));
    EXPECT_FALSE(AdMediationManager::UnitIdWellFormed("0123456789abcde"));
}

TEST(AdsEvents, TheEarnedVideoEventHasAPlainAndAnAbForm) {
    // The stage is padded to three digits and the step to two. A mode other than Default adds AB:
    // in front and its letter before the stage number, so B with stage 2 and step 5 gives
    // StageB002:Step05.
    struct Case {
        RewardVideo kind;
        Mode mode;
        int stage, lv;
        const char* want;
    };
    const Case cases[] = {
        {RewardVideo::Boost, Mode::Default, 2, 5, "RV:Boost:Stage002:Step05"},
        {RewardVideo::Earning, Mode::Default, 1, 12, "RV:Earning:Stage001:Step12"},
        {RewardVideo::TunaGet, Mode::B, 2, 5, "AB:RV:TunaGet:StageB002:Step05"},
        {RewardVideo::FreeHireCook, Mode::A, 3, 1, "AB:RV:FreeHireCook:StageA003:Step01"},
        {RewardVideo::VIPMoney, Mode::D, 12, 30, "AB:RV:VIPMoney:StageD012:Step30"},
    };
    for (const Case& c : cases) EXPECT_EQ(AdsManager::RewardEventName(c.kind, c.mode, c.stage, c.lv), c.want);
}

TEST_F(AdsTest, AnEarnedVideoReportsTheAdEventsTheRewardVideoEventAndTheStepInTheSavedMode) {
    UserDataManager::instance()->SetStageLv(12);
    Start();
    for (Mode mode : {Mode::Default, Mode::B}) {
        UserDataManager::instance()->SetABTest(mode);
        // Cleared in each round, so the second mode is not compared with events of the first.
        analytics->designEvents.clear();
        analytics->customEvents.clear();
        Ask(RewardVideo::Earning);
        Frames(4);
        // The expected order follows the showing: shown, rewarded, then the next advert loaded
        // after the close, and last the game's own two events, which name the kind of video and
        // the network that served it.
        const std::string sdk = "AdType=RewardedVideo;Placement=Reward;SdkName=FakeMediation";
        EXPECT_EQ(
            analytics->customEvents,
            (std::vector<std::string>{"AdEvent;Action=Show;" + sdk, "AdEvent;Action=RewardReceived;" + sdk,
                                      "AdEvent;Action=Loaded;" + sdk,
                                      "AdEvent;Action=RewardReceived;AdType=RewardedVideo;Placement=Earning;"
                                      "SdkName=NetworkA",
                                      "RewardVideo;AdsType=Earning"}))
            << ModeName(mode);
        EXPECT_EQ(analytics->designEvents,
                  (std::vector<std::string>{mode == Mode::Default ? "RV:Earning:Stage001:Step12"
                                                                  : "AB:RV:Earning:StageB001:Step12"}));
    }
}

TEST_F(AdsTest, AVideoFromANamelessNetworkStillSendsTheStepEventButNoAdEvent) {
    ads->autoLoad = false;
    Start();
    // The advert is announced by hand because only then can its network name be empty.
    ads->Loaded("");
    analytics->customEvents.clear();
    Ask(RewardVideo::Boost);
    Frames(4);
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    // Events with the general placement may still appear; only those naming this kind of video
    // must be missing.
    for (const std::string& e : analytics->customEvents)
        EXPECT_EQ(e.find("Placement=Boost"), std::string::npos) << e;
    EXPECT_EQ(std::count_if(analytics->customEvents.begin(), analytics->customEvents.end(),
                            [](const std::string& e) { return e.rfind("RewardVideo", 0) == 0; }),
              0);
    EXPECT_EQ(analytics->designEvents, (std::vector<std::string>{"RV:Boost:Stage001:Step01"}));
}

TEST_F(AdsTest, TheHudButtonsFollowTheSwitchAndTheFirstRefreshButNotTheEndOfAVideo) {
    Start();
    AdsManager* m = AdsManager::instance();
    int refreshes = 0;
    m->onSetAdsButton = [&] { ++refreshes; };
    m->RefreshAdsState();
    m->RefreshAdsState();
    EXPECT_EQ(refreshes, 1) << "only the first refresh counts";
    Ask();
    Frames(4);
    EXPECT_TRUE(m->EnableAds()) << "on after a video, even before the script switched ads on";
    EXPECT_EQ(refreshes, 1);
    // Each call refreshes the buttons, for off and for on alike, which takes the count from 1 to
    // 3.
    m->SetInterstitial(false);
    EXPECT_FALSE(m->EnableAds());
    m->SetInterstitial(true);
    EXPECT_EQ(refreshes, 3);
}

}  // namespace
}  // namespace sakanova
