/*
 * Plays whole games through a harness and checks the design events, the saved play time and the
 * last visit against times worked out by hand. A test seeds the user data after the session has
 * started but before play begins, so that tracking starts from the seeded values. It then runs
 * frames or sends a pause, and looks at the recorded events and at UserDataManager. Event names
 * are parts joined by colons, with a measured time after an equals sign, and a variant's names
 * begin with AB. The retention tests start several games over one temporary folder, so state
 * passes between runs through the save.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/time/WallClock.h"
#include "game/core/GameManager.h"
#include "game/save/UserData.h"
#include "game/save/UserDataManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/stage/Stage.h"
#include "support/GameHarness.h"

namespace sakanova {
namespace {

// Design events whose name starts with `prefix`.
std::vector<std::string> Starting(const std::vector<std::string>& events, const std::string& prefix) {
    std::vector<std::string> out;
    // Searching backwards from position 0 can match nowhere but at the start, so "AB:PlayTime" is
    // not taken for "PlayTime". The order of the events is kept.
    for (const std::string& e : events)
        if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
}

int64_t LastConnectMs() {
    return engine::WallClock::ToMs(UserDataManager::instance()->LastConnectTime());
}

// A game in play whose saved play time and record are set before tracking starts.
class AnalyticsTracking : public ::testing::Test {
  protected:
    // The session has to start first, as the user data is seeded through its manager, and the
    // seeds have to be in before play begins. An ASSERT in here leaves just this helper, so
    // callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well. The last check pins the 60
    // s interval that the seeded times in the tests are worked out from.
    void StartWith(double playTime, int record, Mode mode = Mode::Default) {
        std::string error;
        ASSERT_TRUE(h.session->Start(&error)) << error;
        UserDataManager* user = UserDataManager::instance();
        user->SetPlayTime(playTime);
        user->SetRecord(record);
        user->SetABTest(mode);
        ASSERT_TRUE(h.RunUntilInGame());
        analytics = AnalyticsManager::instance();
        ASSERT_TRUE(analytics->Tracking());
        ASSERT_EQ(analytics->m_playTimeRecordInterval, 60);
    }
    test::GameHarness h;
    AnalyticsManager* analytics = nullptr;
};

TEST_F(AnalyticsTracking, EachMinuteOfPlayIsARecordThatMovesTheLastVisitAndCarriesOverRestarts) {
    // 50 s were played before: the first record falls 10 s into this run, not a minute.
    ASSERT_NO_FATAL_FAILURE(StartWith(50.0, 0));
    double started = analytics->PlayTime();
    // One frame beyond the minute, so the record at 60 s has been taken by the time the loop
    // stops.
    h.RunUntil([&] { return analytics->PlayTime() >= 60.0 + 1.0 / 60; }, 30, "a minute of play in all");
    EXPECT_EQ(Starting(h.analytics->designEvents, "PlayTime:"), std::vector<std::string>{"PlayTime:1"});
    EXPECT_EQ(UserDataManager::instance()->Record(), 1);
    EXPECT_NEAR(UserDataManager::instance()->PlayTime(), 60.0, 1.0 / 30);
    EXPECT_LT(started, 60.0);
    // The record stored the moment as the stage's last visit: the save keeps whole seconds, and
    // the run stops a frame or two after the record.
    EXPECT_NEAR(static_cast<double>(h.engine().clock().NowLocalMs() - LastConnectMs()), 0.0,
                1000.0 + 2000.0 / 60);

    // Play time goes from about 60 s to about 120 s, which brings the second record and no third.
    h.RunSeconds(60);
    EXPECT_EQ(Starting(h.analytics->designEvents, "PlayTime:"),
              (std::vector<std::string>{"PlayTime:1", "PlayTime:2"}));
}

TEST_F(AnalyticsTracking, NoPlayTimeEventFromRecord500OnButTheLastVisitStillMoves) {
    // 499 minutes and 55 s is 29995 s, so record 500 falls due at 30000 s. The 4 s run stops just
    // short of it, and `before` is read there.
    ASSERT_NO_FATAL_FAILURE(StartWith(499 * 60.0 + 55.0, 499));
    h.RunSeconds(4);
    int64_t before = LastConnectMs();
    // These 62 s pass both 30000 s and 30060 s. The later record comes about 61 s after `before`
    // was read, so the 55 s bound leaves room for the save's whole seconds.
    h.RunSeconds(62);
    EXPECT_TRUE(Starting(h.analytics->designEvents, "PlayTime").empty());
    EXPECT_EQ(UserDataManager::instance()->Record(), 499) << "records from 500 on are not written";
    EXPECT_GE(LastConnectMs() - before, 55000) << "each record still moves the last visit";
}

// Past record 500 only the play time is stored: a start must not take a record for the time
// already played, or it overwrites the last visit before the offline earnings are counted.
TEST_F(AnalyticsTracking, AStartAfterRecord500KeepsTheLastVisitTheOfflineEarningsCountFrom) {
    std::string error;
    ASSERT_TRUE(h.session->Start(&error)) << error;
    UserDataManager* user = UserDataManager::instance();
    // 36005 s is 5 s past minute 600, so the next record is 55 s away and the 2 s run below cannot
    // reach it. A last visit that moved must then have been moved by the start itself.
    user->SetPlayTime(600 * 60.0 + 5.0);
    user->SetRecord(499);
    // Three hours back, cut to whole seconds as the save keeps them, so the comparison below can
    // be exact.
    const int64_t away = (h.engine().clock().NowLocalMs() / 1000 - 3 * 3600) * 1000;
    user->SetLastConnectTime(engine::WallClock::FromMs(away));
    ASSERT_TRUE(h.RunUntilInGame());
    h.RunSeconds(2);
    EXPECT_EQ(LastConnectMs(), away) << "the start moved the last visit to now";
    EXPECT_TRUE(Starting(h.analytics->designEvents, "PlayTime").empty());
}

TEST_F(AnalyticsTracking, PlayTimeEventsTakeTheVariantsForm) {
    // 3 minutes and 57 s is 237 s; 4 s more passes 240 s, which is record 4.
    ASSERT_NO_FATAL_FAILURE(StartWith(3 * 60.0 + 57.0, 3, Mode::A));
    h.RunSeconds(4);
    EXPECT_EQ(Starting(h.analytics->designEvents, "AB:PlayTime"), std::vector<std::string>{"AB:PlayTimeA:4"});
}

// Six days of play in frames of 1/60 s: a float stops adding them long before.
TEST_F(AnalyticsTracking, PlayTimeKeepsCountingAfterDaysOfPlay) {
    // 525600 s. Floats of this size lie 1/16 s apart, so adding a frame of 1/60 s, less than half
    // that gap, would round back to the same value.
    const double days = 146 * 3600.0;
    ASSERT_NO_FATAL_FAILURE(StartWith(days, 499));
    double before = analytics->PlayTime();
    h.RunSeconds(10);
    EXPECT_NEAR(analytics->PlayTime() - before, 10.0, 1e-6);
    // The pause is what brings the tracked time into the user data, so the same sum must show up
    // there without loss.
    h.engine().NotifyPause(true);
    EXPECT_NEAR(UserDataManager::instance()->PlayTime(), before + 10.0, 1e-6);
}

TEST(AnalyticsSave, PlayTimeReadsBackExactlyFromTheSave) {
    // The comparison is exact, so the JSON text must carry enough digits to give back the same
    // double. The third value is 146 hours plus one frame, and a third of a value seldom has a
    // short decimal form.
    for (double t : {0.0, 1.0 / 60, 525600.01666666667, 1e9 + 0.1}) {
        UserData a;
        a.PlayTime = t;
        a.PrevRetentionPlayTime = t / 3;
        UserData b;
        std::string error;
        ASSERT_TRUE(b.FromJson(nlohmann::ordered_json::parse(a.ToJson().dump()), &error)) << error;
        EXPECT_EQ(b.PlayTime, t);
        EXPECT_EQ(b.PrevRetentionPlayTime, t / 3);
    }
}

TEST_F(AnalyticsTracking, PauseStoresPlayTimeStepTimeAndTheLastVisitWithOneHandler) {
    ASSERT_NO_FATAL_FAILURE(StartWith(10.0, 0));
    analytics->StartTracking();  // a second start must not add a second handler
    h.RunSeconds(20);
    UserDataManager* user = UserDataManager::instance();
    // Zero stands out from the present, so the check after the pause can tell that the handler
    // wrote the last visit.
    user->SetLastConnectTime(engine::WallClock::FromMs(0));
    int records = 0;
    // Counts both notices, the pause and the resume. Its final 2 shows that the resume did reach
    // the receivers, so a last visit still at 0 means nothing was stored, not that nobody was
    // told.
    GameManager::instance()->AddPauseReceiver([&](bool) { ++records; });
    h.engine().NotifyPause(true);
    EXPECT_EQ(user->PlayTime(), analytics->PlayTime());
    EXPECT_EQ(user->StepTime(), analytics->StepTime());
    EXPECT_GT(user->StepTime(), 19.0);
    EXPECT_NEAR(static_cast<double>(h.engine().clock().NowLocalMs() - LastConnectMs()), 0.0, 1000.0);
    // Resuming stores nothing.
    user->SetLastConnectTime(engine::WallClock::FromMs(0));
    h.engine().NotifyPause(false);
    EXPECT_EQ(LastConnectMs(), 0);
    EXPECT_EQ(records, 2);
}

TEST(AnalyticsSteps, ACompletedStepReportsItsTimeInBothForms) {
    for (Mode mode : {Mode::Default, Mode::B}) {
        test::GameHarness g;
        std::string error;
        ASSERT_TRUE(g.session->Start(&error)) << error;
        UserDataManager::instance()->SetABTest(mode);
        ASSERT_TRUE(g.RunUntilInGame());
        Stage* stage = GameManager::instance()->CurrentStage;
        ASSERT_NE(stage, nullptr);
        AnalyticsManager* a = AnalyticsManager::instance();
        // Drops the step time gathered while the game was opening, so the event covers the 3 s run
        // below.
        a->SetStepTime(0);
        g.RunSeconds(3);
        double spent = a->StepTime();
        // Read before the step advances, because the event names the step just completed and not
        // the one that follows. With level 1 the default form is StepTime:Stage001:Step01.
        int lv = stage->StageLv;
        stage->NextStepForEditor();
        ASSERT_GT(stage->StageLv, lv);
        char name[64];
        std::snprintf(name, sizeof name,
                      mode == Mode::Default ? "StepTime:Stage001:Step%02d" : "AB:StepTime:StageB001:Step%02d",
                      lv);
        // The equals sign closes the step number, so Step10 would not also match Step100. What
        // follows it is the time in seconds, parsed below.
        auto steps = Starting(g.analytics->designEvents, std::string(name) + "=");
        ASSERT_EQ(steps.size(), 1u) << name;
        EXPECT_NEAR(std::stod(steps[0].substr(std::string(name).size() + 1)), spent, 1e-3);
        // Both the running step time and the saved one go back to zero, so the next step counts
        // from its own beginning.
        EXPECT_EQ(a->StepTime(), 0.0);
        EXPECT_EQ(UserDataManager::instance()->StepTime(), 0.0);
    }
}

// Retention: one event pair per later calendar day the game starts on, however many days lie
// between; none for a second start on the same day.
TEST(AnalyticsRetention, EachLaterCalendarDayCountsOnce) {
    // The process id keeps test runs going on side by side out of each other's folder; leftovers
    // under the same name are removed first.
    auto dir = std::filesystem::temp_directory_path() / ("sakanova-retention-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const int64_t day = 86400000LL;
    int64_t install = engine::WallClock::ToMs({2027, 3, 1, 23, 0, 0, 0});
    // The starts share one save and must stay in time order. The day number counts the days the
    // game was started on, not those gone by: nine days after the install is Day02. The play time
    // event carries the number of the day before it in that count, so Day01 goes with Day02.
    struct Start {
        int64_t at;
        std::vector<std::string> events;
    } starts[] = {
        {install, {"Retention:Day00"}},
        {install + 30 * 60000, {}},                                               // 23:30 the same day
        {install + 2 * 3600000, {"RetenionPlayTime:Day00=", "Retention:Day01"}},  // 01:00 the next day
        {install + 9 * day, {"RetenionPlayTime:Day01=", "Retention:Day02"}},
        {install + 9 * day + 30 * 60000, {}},  // later the same day
        {install + 10 * day, {"RetenionPlayTime:Day02=", "Retention:Day03"}},
    };
    for (const Start& s : starts) {
        auto h = test::GameHarness::OnDisk(dir.string());
        h->clockPtr->Set(s.at);
        h->Start();
        ASSERT_TRUE(h->RunUntilInGame());
        h->RunSeconds(5);
        std::vector<std::string> got;
        // The two event names are spelled differently, so both spellings are searched for. The
        // seconds after the equals sign are cut off, as the table compares names alone.
        for (const std::string& e : h->analytics->designEvents)
            if (e.find("Retention") != std::string::npos || e.find("Retenion") != std::string::npos)
                got.push_back(e.find('=') != std::string::npos ? e.substr(0, e.find('=') + 1) : e);
        EXPECT_EQ(got, s.events) << "start at " << (s.at - install) / 60000 << " minutes after install";
        h->engine().NotifyQuit();
    }
    std::filesystem::remove_all(dir);
}

// In a variant the names carry it, and the value is the seconds played since the last pair.
TEST(AnalyticsRetention, AVariantsRetentionEventsCarryItsNameAndThePlaySinceTheLastPair) {
    auto dir = std::filesystem::temp_directory_path() / ("sakanova-retention-ab-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    int64_t install = engine::WallClock::ToMs({2027, 3, 1, 10, 0, 0, 0});
    double played = 0;
    {
        auto h = test::GameHarness::OnDisk(dir.string());
        h->clockPtr->Set(install);
        h->Start();
        UserDataManager::instance()->SetABTest(Mode::A);
        ASSERT_TRUE(h->RunUntilInGame());
        h->RunSeconds(30);
        EXPECT_EQ(Starting(h->analytics->designEvents, "AB:Retention"),
                  std::vector<std::string>{"AB:Retention:DayA00"});
        h->engine().NotifyQuit();
        // Taken after the quit, so it is the play time as the run left it. The install pair left
        // nothing to subtract, so the next start should report all of it.
        played = UserDataManager::instance()->PlayTime();
    }
    // The variant is not set again: it has to come back from the save together with the play time
    // and the day count.
    auto h = test::GameHarness::OnDisk(dir.string());
    h->clockPtr->Set(install + 86400000LL);
    h->Start();
    ASSERT_TRUE(h->RunUntilInGame());
    auto pair = Starting(h->analytics->designEvents, "AB:Reten");
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(pair[0].substr(0, pair[0].find('=') + 1), "AB:RetenionPlayTime:DayA00=");
    EXPECT_NEAR(std::stod(pair[0].substr(pair[0].find('=') + 1)), played, 1e-3);
    EXPECT_EQ(pair[1], "AB:Retention:DayA01");
    EXPECT_EQ(UserDataManager::instance()->Day(), 1);
    // The mark moves up to the present play time, so the next pair would report just what is
    // played from here on.
    EXPECT_EQ(UserDataManager::instance()->PrevRetensionPlayTime(), UserDataManager::instance()->PlayTime());
    // The game has to be gone before its folder is removed.
    h.reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sakanova
