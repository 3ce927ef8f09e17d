// The game's own video provider: what a fill setting accepts, how often a load finds a video,
// and a sponsor break's notices for a full watch and an early close.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/services/LocalAdsService.h"

namespace sakanova::engine {
namespace {

// A bare number is a fraction, so "1" fills every load and "1.5" is refused; a percentage needs
// its sign and may not pass 100. Words must match in case, and "nan" is refused although common
// number parsers accept it.
TEST(AdFill, ReadsTheNamedFillsFractionsAndPercentagesAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool ok;
        double rate;
    };
    const Case cases[] = {
        {"always", true, 1.0}, {"never", true, 0.0},    {"0.25", true, 0.25}, {"1", true, 1.0},
        {"0", true, 0.0},      {"40%", true, 0.4},      {"100%", true, 1.0},  {"0%", true, 0.0},
        {"", false, 0},        {"sometimes", false, 0}, {"1.5", false, 0},    {"-0.1", false, 0},
        {"101%", false, 0},    {"%", false, 0},         {"0.5x", false, 0},   {"nan", false, 0},
        {"Always", false, 0},
    };
    for (const Case& c : cases) {
        AdFill fill;
        // No case expects 0.77, so a parse that reported success without storing a rate would be
        // caught.
        fill.rate = 0.77;
        std::string error;
        EXPECT_EQ(AdFill::Parse(c.text, &fill, &error), c.ok) << c.text;
        if (c.ok)
            EXPECT_DOUBLE_EQ(fill.rate, c.rate) << c.text;
        else
            EXPECT_NE(error.find("always, never"), std::string::npos) << c.text << ": " << error;
    }
}

// An empty flag means none was given and lets the environment speak. A bad environment value is an
// error that names the variable, not a quiet step down to the default.
TEST(AdFill, TheFlagWinsOverTheEnvironmentWhichWinsOverTheDefault) {
    AdFill fill;
    std::string error;
    ::unsetenv("SAKANOVA_VIDEO_FILL");
    ASSERT_TRUE(AdFill::Resolve("", "never", &fill, &error));
    EXPECT_EQ(fill.Text(), "never");
    ::setenv("SAKANOVA_VIDEO_FILL", "50%", 1);
    ASSERT_TRUE(AdFill::Resolve("", "never", &fill, &error));
    EXPECT_EQ(fill.Text(), "50%");
    ASSERT_TRUE(AdFill::Resolve("always", "never", &fill, &error));
    EXPECT_EQ(fill.Text(), "always");
    ::setenv("SAKANOVA_VIDEO_FILL", "lots", 1);
    EXPECT_FALSE(AdFill::Resolve("", "never", &fill, &error));
    EXPECT_NE(error.find("SAKANOVA_VIDEO_FILL"), std::string::npos) << error;
    ::unsetenv("SAKANOVA_VIDEO_FILL");
}

// Records every notice by name, in order.
struct Recorder {
    std::vector<std::string> heard;
    // The handlers hold this recorder's address, so it must outlive the service that calls them.
    // Declaring it before the service, as the tests do, ensures that, since locals are destroyed
    // in reverse order.
    RewardedAdNotices Notices() {
        RewardedAdNotices n;
        n.loaded = [this](const std::string&, const AdInfo& i) {
            heard.push_back("loaded:" + i.networkName);
        };
        n.loadFailed = [this](const std::string&, const std::string&) { heard.push_back("loadFailed"); };
        n.displayed = [this](const std::string&, const AdInfo&) { heard.push_back("displayed"); };
        n.displayFailed = [this](const std::string&, const std::string&, const AdInfo&) {
            heard.push_back("displayFailed");
        };
        n.clicked = [this](const std::string&, const AdInfo&) { heard.push_back("clicked"); };
        n.receivedReward = [this](const std::string&, const AdInfo&) { heard.push_back("reward"); };
        n.revenuePaid = [this](const std::string&, const AdInfo&) { heard.push_back("revenue"); };
        n.hidden = [this](const std::string&, const AdInfo&) { heard.push_back("hidden"); };
        return n;
    }
};

// With both times zero, loads and breaks finish inside the call that starts them; a test that
// gives times has to move them on with Advance.
LocalAdsService::Settings Fill(double rate, double loadSeconds = 0, double breakSeconds = 0) {
    LocalAdsService::Settings s;
    s.fill.rate = rate;
    s.loadSeconds = loadSeconds;
    s.breakSeconds = breakSeconds;
    return s;
}

TEST(LocalAdsService, HeadlessEveryAnswerComesAtOnceAndAShownVideoIsWatched) {
    Recorder r;
    LocalAdsService ads(Fill(1));
    ads.SetRewardedNotices(r.Notices());
    ads.LoadRewardedAd("u1");
    EXPECT_TRUE(ads.IsRewardedAdReady("u1"));
    EXPECT_FALSE(ads.IsRewardedAdReady("other")) << "an advert belongs to its unit";
    ads.ShowRewardedAd("u1");
    EXPECT_EQ(r.heard,
              (std::vector<std::string>{"loaded:Local", "displayed", "revenue", "reward", "hidden"}));
    EXPECT_FALSE(ads.IsRewardedAdReady("u1")) << "a shown advert is used up";
    ads.ShowRewardedAd("u1");
    EXPECT_EQ(r.heard.back(), "displayFailed");
}

TEST(LocalAdsService, AFillOfNeverFailsEveryLoadAndAShareFillsAboutThatShare) {
    Recorder r;
    LocalAdsService never(Fill(0));
    never.SetRewardedNotices(r.Notices());
    never.LoadRewardedAd("u");
    EXPECT_EQ(r.heard, (std::vector<std::string>{"loadFailed"}));
    EXPECT_FALSE(never.IsRewardedAdReady("u"));

    LocalAdsService quarter(Fill(0.25));
    int filled = 0;
    for (int i = 0; i < 2000; ++i) {
        quarter.LoadRewardedAd("u");
        if (quarter.IsRewardedAdReady("u")) {
            ++filled;
            // A filled advert must be used up, or it would stay ready and later loads that found
            // nothing would be counted as filled.
            quarter.ShowRewardedAd("u");
        }
    }
    // The tolerance accepts 420 to 580 fills. For 2000 independent loads the share's standard
    // deviation is about 0.0097, so 0.04 is some four of them and a chance failure is rare.
    EXPECT_NEAR(filled / 2000.0, 0.25, 0.04);
}

TEST(LocalAdsService, ASponsorBreakPaysOnlyWhenWatchedToTheEnd) {
    Recorder r;
    LocalAdsService ads(Fill(1, 1.5, 15));
    ads.SetRewardedNotices(r.Notices());
    ads.LoadRewardedAd("u");
    EXPECT_TRUE(ads.Loading());
    ads.LoadRewardedAd("u");  // asked again while loading: still one load
    ads.Advance(1.0);
    EXPECT_FALSE(ads.IsRewardedAdReady("u"));
    // 1.0 and 0.6 add up to 1.6, past the load time of 1.5. The single loaded notice below shows
    // that the repeated request did not become a second load.
    ads.Advance(0.6);
    ASSERT_TRUE(ads.IsRewardedAdReady("u"));
    EXPECT_EQ(r.heard, (std::vector<std::string>{"loaded:Local"}));

    ads.ShowRewardedAd("u");
    EXPECT_TRUE(ads.Showing());
    ads.Advance(7.5);
    EXPECT_NEAR(ads.BreakProgress(), 0.5, 1e-9);
    EXPECT_NEAR(ads.BreakLeft(), 7.5, 1e-9);
    // A click neither ends the break nor earns the reward. Revenue was already reported when the
    // video appeared, so it stays in the list after an early close.
    ads.ClickBreak();
    ads.CloseBreak();
    EXPECT_FALSE(ads.Showing());
    EXPECT_EQ(r.heard,
              (std::vector<std::string>{"loaded:Local", "displayed", "revenue", "clicked", "hidden"}))
        << "closed early: no reward";

    r.heard.clear();
    ads.LoadRewardedAd("u");
    ads.Advance(1.5);
    ads.ShowRewardedAd("u");
    ads.Advance(14.9);
    EXPECT_TRUE(ads.Showing());
    // 14.9 plus 0.2 passes 15, so the break ends by itself, without CloseBreak, and the reward
    // comes before hidden.
    ads.Advance(0.2);
    EXPECT_FALSE(ads.Showing());
    EXPECT_EQ(r.heard,
              (std::vector<std::string>{"loaded:Local", "displayed", "revenue", "reward", "hidden"}));
}

TEST(LocalAdsService, AHandlerMayAskForTheNextAdvertFromInsideANotice) {
    LocalAdsService ads(Fill(1));
    RewardedAdNotices n;
    int loads = 0;
    n.loaded = [&](const std::string&, const AdInfo&) { ++loads; };
    // Runs while ShowRewardedAd is still at work. The shown advert has to be cleared before this
    // notice goes out; cleared afterwards, it would take the newly loaded one with it and the unit
    // would not be ready at the end.
    n.hidden = [&](const std::string& unit, const AdInfo&) { ads.LoadRewardedAd(unit); };
    ads.SetRewardedNotices(n);
    ads.LoadRewardedAd("u");
    ads.ShowRewardedAd("u");
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(ads.IsRewardedAdReady("u"));
}

}  // namespace
}  // namespace sakanova::engine
