/*
 * Drives the boost from start to end and checks the factor it gives, the receivers it tells, the
 * flag it saves and the time it has left. ActiveBuff switches the boost on or off and broadcasts 3
 * or 1, while the frames that a test runs count the time down. The restart tests carry the saved
 * store from one GameRun into the next under a chosen wall clock; each run is destroyed before the
 * next one opens, as the managers are reached through instance(). The button tests go through
 * RequestBoost with a fake ads service whose videos they finish by hand.
 */
#include "game/core/BuffManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "game/core/VariableManager.h"
#include "game/save/UserDataManager.h"
#include "game/services/AdsManager.h"
#include "support/EngineFixture.h"
#include "support/FakeAdsService.h"

namespace sakanova {
namespace {

constexpr int64_t kStart = 1798761600000LL;  // 2027-01-01 00:00, a whole second

using Told = std::vector<std::pair<BuffType, float>>;

// One run of the game: its engine, the save loaded, the boost restored.
struct GameRun {
    explicit GameRun(
        std::unique_ptr<engine::MemoryPrefsStore> prefs = std::make_unique<engine::MemoryPrefsStore>(),
        int64_t clockMs = kStart)
        : f(std::move(prefs), clockMs) {
        // The save is loaded first because the buff manager restores the boost from it. The flag
        // checks that its Load has called back before the constructor ends, as the tests use the
        // manager straight away.
        UserDataManager::instance()->Load([] {});
        bool done = false;
        buff = BuffManager::instance();
        buff->Load([&] { done = true; });
        EXPECT_TRUE(done);
    }
    // The store as it is now, to open the next run with.
    std::unique_ptr<engine::MemoryPrefsStore> Save() {
        // The entries are copied one by one into a new store, so the copy outlives this run and
        // its engine.
        auto copy = std::make_unique<engine::MemoryPrefsStore>();
        for (const std::string& k : f.prefs().Keys()) copy->SetString(k, *f.prefs().Get(k));
        return copy;
    }
    // The receiver writes through the raw pointer, so the list must still exist whenever a
    // broadcast is sent. The owner is only a key, the one RemoveBuffReceiver takes.
    void Listen(const void* owner, Told* told) {
        buff->AddBuffReceiver(owner, [told](BuffType t, float v) { told->emplace_back(t, v); });
    }
    bool SavedBoost() { return UserDataManager::instance()->Boost(); }

    test::EngineFixture f;
    BuffManager* buff = nullptr;
};

TEST(BuffManagerTest, ABoostBroadcastsItsFactorCountsDownAndEndsAtOne) {
    GameRun run;
    Told told;
    run.Listen(&told, &told);
    run.buff->ActiveBuff(BuffType::Boost, true, VariableManager::instance()->BoostTime);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], std::make_pair(BuffType::Boost, 3.0f));
    EXPECT_TRUE(run.SavedBoost());
    EXPECT_TRUE(run.buff->BuffStateShown());
    EXPECT_TRUE(run.buff->BoostEffectShown());
    EXPECT_FLOAT_EQ(run.buff->GetBuffAbility(BuffType::Boost), 3.0f);
    EXPECT_FLOAT_EQ(run.buff->GetBuffAbility(BuffType::None), 1.0f);

    run.f.Seconds(30);
    EXPECT_NEAR(run.buff->RemainTime(BuffType::Boost), 30.0f, 0.05f);
    EXPECT_NEAR(run.buff->BuffTimeShown(), 30.0f, 0.05f);
    // This makes 59.9 s in all, just short of the 60 s boost, and the next step makes 60.1 s. The
    // end is thus pinned to a gap of 0.2 s without depending on the exact frame.
    run.f.Seconds(29.9);
    EXPECT_TRUE(run.SavedBoost());
    run.f.Seconds(0.2);
    EXPECT_FALSE(run.SavedBoost());
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1], std::make_pair(BuffType::Boost, 1.0f));
    EXPECT_FALSE(run.buff->BuffStateShown());
    EXPECT_FALSE(run.buff->BoostEffectShown());
    EXPECT_TRUE(run.buff->m_buffTimeDictionary.empty());
}

TEST(BuffManagerTest, StartingABoostWhileOneRunsRestartsItAtTheFullTime) {
    GameRun run;
    run.buff->ActiveBuff(BuffType::Boost, true, 60);
    run.f.Seconds(40);
    run.buff->ActiveBuff(BuffType::Boost, true, 60);
    // After 40 s there were 20 s left; the restart gives 60, not 80. The 50 s that follow would
    // have outlasted the first boost but leave 10 s of the second.
    EXPECT_FLOAT_EQ(run.buff->RemainTime(BuffType::Boost), 60.0f);
    run.f.Seconds(50);
    EXPECT_TRUE(run.SavedBoost());
}

TEST(BuffManagerTest, ABoostSurvivesARestartByTheWallClock) {
    struct Case {
        const char* name;
        double awaySeconds;  // closed with 20 s left, reopened this much later
        bool running;
        float remain;
    };
    // The boost began 40 s before the game closed, so 5 s away makes 45 s used and 15 left.
    // Exactly 20 s away uses up all 60, and a boost with nothing left counts as ended.
    for (Case c : {Case{"back after 5 s", 5, true, 15}, Case{"back after 30 s", 30, false, 0},
                   Case{"back after exactly 20 s", 20, false, 0}}) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<engine::MemoryPrefsStore> saved;
        {
            GameRun first;
            first.buff->ActiveBuff(BuffType::Boost, true, 60);
            first.f.Seconds(40);
            EXPECT_NEAR(first.buff->RemainTime(BuffType::Boost), 20.0f, 0.05f);
            saved = first.Save();
        }
        // Only the wall clock moves between the runs; no frame is run in the second, so the time
        // left must come from Load.
        GameRun second(std::move(saved), kStart + static_cast<int64_t>((40 + c.awaySeconds) * 1000));
        EXPECT_EQ(second.SavedBoost(), c.running);
        EXPECT_FLOAT_EQ(second.buff->RemainTime(BuffType::Boost), c.remain);
        EXPECT_FLOAT_EQ(second.buff->GetBuffAbility(BuffType::Boost), c.running ? 3.0f : 1.0f);
        EXPECT_EQ(second.buff->BoostEffectShown(), c.running);
    }
}

TEST(BuffManagerTest, ABoostRestoredAfterTheClockWentBackRunsNoLongerThanBoostTime) {
    std::unique_ptr<engine::MemoryPrefsStore> saved;
    {
        GameRun first;
        first.buff->ActiveBuff(BuffType::Boost, true, 60);
        saved = first.Save();
    }
    // The phone's clock was set back an hour.
    std::unique_ptr<engine::MemoryPrefsStore> again;
    {
        GameRun second(std::move(saved), kStart - 3600 * 1000LL);
        EXPECT_TRUE(second.SavedBoost());
        // The clock now stands 3600 s before the saved start, which taken as it is would leave
        // 3660 s. The full boost time is the most that a restore gives.
        EXPECT_FLOAT_EQ(second.buff->RemainTime(BuffType::Boost), 60.0f);
        bool logged = false;
        for (const std::string& line : engine::Log::Lines())
            logged |= line.find("BuffManager") != std::string::npos;
        EXPECT_TRUE(logged);
        again = second.Save();
    }
    // The start was moved to that moment, so the next restart counts from it.
    GameRun third(std::move(again), kStart - 3600 * 1000LL + 10 * 1000);
    // Ten seconds after the moved start leaves 50 s. Had the old start been kept, the clock would
    // still be 3590 s before it and the boost would get its full 60 s again.
    EXPECT_FLOAT_EQ(third.buff->RemainTime(BuffType::Boost), 50.0f);
}

TEST(BuffManagerTest, AClockSetBackAfterThePlayerWasSeenGivesTheBoostNoTimeBack) {
    std::unique_ptr<engine::MemoryPrefsStore> saved;
    {
        GameRun first;
        first.buff->ActiveBuff(BuffType::Boost, true, 60);
        // Forty seconds of boost used, then the game is paused: that moment is stored.
        UserDataManager::instance()->SetLastConnectTime(engine::WallClock::FromMs(kStart + 40 * 1000LL));
        saved = first.Save();
    }
    // Restarted with the clock set back to five seconds after the boost began.
    GameRun second(std::move(saved), kStart + 5 * 1000LL);
    // The clock says 5 s have passed but the stored moment says 40, and the later one counts: 60 -
    // 40 = 20.
    EXPECT_TRUE(second.SavedBoost());
    EXPECT_FLOAT_EQ(second.buff->RemainTime(BuffType::Boost), 20.0f)
        << "not the 55 s the clock alone would say";
}

TEST(BuffManagerTest, AStationSetUpDuringABoostStartsBoosted) {
    GameRun run;
    run.buff->ActiveBuff(BuffType::Boost, true, 60);
    struct Station {
        float speed = 0;
        // The current factor is asked for because the broadcast that began the boost is already
        // past. Removing before adding keeps one subscription for each owner, and on the first
        // call there is nothing to remove, which must do no harm.
        void Setup(BuffManager* buff) {
            speed = buff->GetBuffAbility(BuffType::Boost);
            buff->RemoveBuffReceiver(this);
            buff->AddBuffReceiver(this, [this](BuffType, float v) { speed = v; });
        }
    } station;
    station.Setup(run.buff);
    station.Setup(run.buff);  // set up twice, still one subscription
    EXPECT_FLOAT_EQ(station.speed, 3.0f);
    EXPECT_EQ(run.buff->BuffReceiverCount(), 1);
    // Switching off needs no duration; the receiver hears 1 at once, without a frame being run.
    run.buff->ActiveBuff(BuffType::Boost, false, -1);
    EXPECT_FLOAT_EQ(station.speed, 1.0f);
}

TEST(BuffManagerTest, ClearDropsEveryListenerAndOneRemovedMidBroadcastIsNotTold) {
    GameRun run;
    Told a, b;
    int early = 0;
    // This receiver is added first so that its turn comes before the other two. It removes the
    // last one while the round is under way; the middle one must still be told.
    run.buff->AddBuffReceiver(&early, [&](BuffType, float) {
        ++early;
        run.buff->RemoveBuffReceiver(&b);  // the stage tearing a station down
    });
    run.Listen(&a, &a);
    run.Listen(&b, &b);
    run.buff->ActiveBuff(BuffType::Boost, true, 60);
    EXPECT_EQ(early, 1);
    EXPECT_EQ(a.size(), 1u);
    EXPECT_TRUE(b.empty());
    run.buff->Clear();
    EXPECT_EQ(run.buff->BuffReceiverCount(), 0);
    // Ending the boost would broadcast again, so an unchanged count shows that nobody is left to
    // hear it.
    run.buff->ActiveBuff(BuffType::Boost, false, -1);
    EXPECT_EQ(a.size(), 1u);
}

TEST(BuffManagerTest, ASavedFlagWithoutARunningTimeEndsTheBoost) {
    GameRun run;
    UserDataManager::instance()->SetBoost(true);  // set behind the manager's back
    // The factor follows the saved flag and not the running time, so it is 3 although no time was
    // ever set. The next frames find the flag without a time and take it back.
    EXPECT_FLOAT_EQ(run.buff->GetBuffAbility(BuffType::Boost), 3.0f);
    run.f.Frames(2);
    EXPECT_FALSE(run.SavedBoost());
    EXPECT_FLOAT_EQ(run.buff->GetBuffAbility(BuffType::Boost), 1.0f);
}

}  // namespace
}  // namespace sakanova

namespace sakanova {
namespace {

// The boost button: the first boost free, the later ones paid for by a video, one request at
// a time, and nothing while a boost runs.
struct BoostButtonRun : GameRun {
    // The engine owns the fake service and the raw pointer only steers it. It must be in place
    // before AdsManager loads, and with autoWatch off a video stays open until FinishVideo.
    BoostButtonRun() {
        auto s = std::make_unique<test::FakeAdsService>();
        ads = s.get();
        ads->autoWatch = false;
        f.engine.services().ads = std::move(s);
        AdsManager::instance()->Load([] {});
    }
    void Press() {
        // Answers are kept in the order they arrive, which need not be the order of the presses.
        buff->RequestBoost([this](bool started) { heard.push_back(started); });
    }
    void EndBoost() { buff->ActiveBuff(BuffType::Boost, false, -1); }
    // Plays the service's callbacks in the order shown, reward, hidden, leaving out the reward for
    // a video that was not watched. The three frames let the answer reach the button and take only
    // 0.03 s off a new boost, within the 0.05 s that the test allows.
    void FinishVideo(bool reward) {
        ads->Displayed();
        if (reward) ads->Reward();
        ads->Hidden();
        f.Frames(3, 0.01f);
    }
    test::FakeAdsService* ads = nullptr;
    std::vector<bool> heard;
};

TEST(BoostButtonTest, TheFirstBoostIsFreeAndTheNextIsPaidForByAVideo) {
    BoostButtonRun run;
    ASSERT_TRUE(UserDataManager::instance()->FirstBoost());
    run.Press();
    EXPECT_EQ(run.heard, (std::vector<bool>{true}));
    EXPECT_TRUE(run.SavedBoost());
    EXPECT_FALSE(UserDataManager::instance()->FirstBoost());
    EXPECT_EQ(run.ads->shown, 0) << "no video for the free one";

    run.Press();
    EXPECT_EQ(run.heard, (std::vector<bool>{true, false})) << "ignored while the boost runs";
    EXPECT_EQ(run.ads->shown, 0);

    run.EndBoost();
    run.Press();
    EXPECT_EQ(run.ads->shown, 1);
    EXPECT_TRUE(run.buff->BoostVideoPending());
    EXPECT_FALSE(run.SavedBoost()) << "not before the video is watched";
    run.FinishVideo(true);
    EXPECT_EQ(run.heard, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(run.SavedBoost());
    EXPECT_NEAR(run.buff->RemainTime(BuffType::Boost), VariableManager::instance()->BoostTime, 0.05f)
        << "a whole boost from the moment the video was watched";
}

TEST(BoostButtonTest, AVideoNotWatchedStartsNothingAndAPressWhileOneIsOnIsIgnored) {
    BoostButtonRun run;
    UserDataManager::instance()->SetFirstBoost(false);
    run.Press();
    run.ads->ready = true;  // another would be there; the button still asks only once
    run.Press();
    EXPECT_EQ(run.ads->shown, 1);
    // The one answer here belongs to the second press; the first gets its own, also false, when
    // the video closes without a reward.
    EXPECT_EQ(run.heard, (std::vector<bool>{false})) << "the second press is refused, the first still waits";
    run.FinishVideo(false);
    EXPECT_EQ(run.heard, (std::vector<bool>{false, false}));
    EXPECT_FALSE(run.SavedBoost());
    EXPECT_FALSE(run.buff->BoostVideoPending());

    // Without fill no later load brings a video either, so the request has nothing to wait for and
    // must not stay pending.
    run.ads->fill = false;
    run.ads->LoadFailed();
    run.Press();
    EXPECT_EQ(run.heard.back(), false) << "no video: refused at once";
    EXPECT_FALSE(run.buff->BoostVideoPending());
}

}  // namespace
}  // namespace sakanova
