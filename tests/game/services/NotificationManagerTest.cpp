/*
 * Runs games on a clock the tests set, and checks which reminders are scheduled, when they fire
 * and what is reported when one opens the game. Pausing or quitting schedules six reminders, a
 * noon and an evening one for three days running, while resuming or starting again withdraws those
 * still pending. Coming back through a reminder also turns its intent into a design event. Most
 * tests look at the headless service in memory; the last one reads the schedule file that two
 * games share through a folder.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/services/NotificationSchedule.h"
#include "engine/time/WallClock.h"
#include "game/save/UserDataManager.h"
#include "game/services/NotificationManager.h"
#include "support/GameHarness.h"

namespace sakanova {
namespace {

constexpr int64_t kDay = 86400000LL;

// A moment in May 2027 as the millisecond count that the harness clock and the reminders' fire
// times use.
int64_t At(int day, int hour, int minute, int second = 0, int ms = 0) {
    return engine::WallClock::ToMs({2027, 5, day, hour, minute, second, ms});
}

// A game in play on the fixed clock, whose reminder service is the headless one.
class Reminders : public ::testing::Test {
  protected:
    void SetUp() override {
        h.Start();
        ASSERT_TRUE(h.RunUntilInGame());
        h.RunSeconds(0.5);  // the opening check of the start has run
    }
    engine::NotificationService& service() { return *h.engine().services().notifications; }
    test::GameHarness h;
};

TEST_F(Reminders, EveryTypeHasItsOwnChannel) {
    const auto& channels = service().Channels();
    ASSERT_EQ(channels.size(), 6u);
    // The position ties a name to its channel id. Channels 0 to 2 serve the noon reminders and 3
    // to 5 the evening ones, as the pause test below shows.
    const char* names[] = {"Sakanova_Push01", "Sakanova_Push02", "Sakanova_Push03",
                           "Sakanova_Push11", "Sakanova_Push12", "Sakanova_Push13"};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(channels[i].id, "Channel_" + std::to_string(i));
        EXPECT_EQ(channels[i].name, names[i]);
        EXPECT_EQ(channels[i].importance, 4);
        EXPECT_EQ(channels[i].description, "Generic notifications");
    }
}

// The first noon reminder is always tomorrow; the first evening one is today until 18:00,
// and tomorrow from 18:00:00 on, a fraction of a second past it included.
TEST_F(Reminders, TheFirstEveningReminderIsTodayOnlyBefore1800) {
    struct Case {
        const char* when;
        int64_t now;
        int64_t evening;
    } cases[] = {
        {"11:59", At(10, 11, 59), At(10, 18, 0)},
        {"12:01", At(10, 12, 1), At(10, 18, 0)},
        {"17:59", At(10, 17, 59), At(10, 18, 0)},
        {"17:59:59.999", At(10, 17, 59, 59, 999), At(10, 18, 0)},
        {"18:00:00.0", At(10, 18, 0), At(11, 18, 0)},
        {"18:00:00.5", At(10, 18, 0, 0, 500), At(11, 18, 0)},
        {"18:01", At(10, 18, 1), At(11, 18, 0)},
        {"23:59", At(10, 23, 59), At(11, 18, 0)},
        {"00:00", At(10, 0, 0), At(10, 18, 0)},
    };
    for (const Case& c : cases) {
        h.clockPtr->Set(c.now);
        // Called directly, with no pause and no frames run, so the clock stays exactly on the
        // case's time. The count of six in later cases shows that a new call replaces the earlier
        // schedule instead of adding to it.
        NotificationManager::instance()->ReserveNotificationMessage();
        const auto& pending = service().Pending();
        ASSERT_EQ(pending.size(), 6u) << c.when;
        // Sent as noon 1, evening 1, noon 2, evening 2, noon 3, evening 3.
        for (int k = 0; k < 3; ++k) {
            // At 17:59 on the 10th the noons are the 11th, 12th and 13th and the evenings the
            // 10th, 11th and 12th; from 18:00:00 the evenings move to the 11th, 12th and 13th. At
            // 00:00 the first noon is still the 11th, not the one twelve hours ahead.
            EXPECT_EQ(pending[2 * k].fireMs, At(11, 12, 0) + k * kDay) << c.when << " noon " << k + 1;
            EXPECT_EQ(pending[2 * k + 1].fireMs, c.evening + k * kDay) << c.when << " evening " << k + 1;
        }
    }
}

TEST_F(Reminders, PausingSchedulesTheSixRemindersOnceAndResumingWithdrawsThem) {
    h.clockPtr->Set(At(10, 9, 30));
    h.engine().NotifyPause(true);
    h.engine().NotifyPause(true);  // twice in a row: still six, not twelve
    const auto& pending = service().Pending();
    ASSERT_EQ(pending.size(), 6u);
    struct Want {
        const char* channel;
        const char* intent;
        const char* text;
    } want[] = {
        {"Channel_0", "Type00", NotificationManager::kTextA},
        {"Channel_3", "Type03", NotificationManager::kTextA},
        {"Channel_1", "Type01", NotificationManager::kTextB},
        {"Channel_4", "Type04", NotificationManager::kTextB},
        {"Channel_2", "Type02", NotificationManager::kTextC},
        {"Channel_5", "Type05", NotificationManager::kTextC},
    };
    // Position matters here: noon and evening alternate, so channel and intent run 0, 3, 1, 4, 2,
    // 5, and both reminders of a day share a text.
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(pending[i].channel, want[i].channel);
        EXPECT_EQ(pending[i].intentData, want[i].intent);
        EXPECT_EQ(pending[i].text, want[i].text);
        EXPECT_EQ(pending[i].title, "Sakanova🍣");
        EXPECT_EQ(pending[i].color, (std::array<float, 4>{0, 0.6f, 1, 1}));
    }
    h.engine().NotifyPause(false);
    EXPECT_TRUE(service().Pending().empty());
    // The empty check has to come first, since back() on an empty vector is undefined.
    EXPECT_TRUE(h.analytics->designEvents.empty() || h.analytics->designEvents.back().rfind("Noti:", 0) != 0)
        << "opened normally: no reminder is reported";
}

TEST_F(Reminders, ARemindersTimeDeliversItOnceWhileTheGameIsAway) {
    // Pausing at 17:00 puts the first evening reminder at 18:00 the same day, an hour ahead, so
    // the first second of running delivers nothing.
    h.clockPtr->Set(At(10, 17, 0));
    h.engine().NotifyPause(true);
    h.RunSeconds(1);
    EXPECT_TRUE(service().Delivered().empty());
    h.clockPtr->Set(At(10, 18, 0));  // the first evening reminder
    h.RunSeconds(1);
    ASSERT_EQ(service().Delivered().size(), 1u);
    EXPECT_EQ(service().Delivered()[0].intentData, "Type03");
    // The clock is still past 18:00, so a reminder that stayed pending after its delivery would be
    // delivered a second time here.
    h.RunSeconds(1);
    EXPECT_EQ(service().Delivered().size(), 1u);
}

TEST_F(Reminders, OpenedFromAReminderReportsItsIntentInTheVariantsForm) {
    // Type12 is not among the six intents the game schedules, which shows that the intent is
    // passed on as it stands. The variants add the AB prefix but, unlike in the play time events,
    // no letter.
    struct Case {
        Mode mode;
        const char* intent;
        const char* event;
    } cases[] = {
        {Mode::Default, "Type04", "Noti:Type04"},
        {Mode::Default, "Type12", "Noti:Type12"},
        {Mode::A, "Type03", "AB:Noti:Type03"},
        {Mode::B, "Type00", "AB:Noti:Type00"},
    };
    for (const Case& c : cases) {
        UserDataManager::instance()->SetABTest(c.mode);
        h.engine().NotifyPause(true);
        // Set between pause and resume, as when a player taps a reminder while the game is away.
        // The events are cleared after the pause, so the comparison sees what the resume reports
        // and nothing else.
        service().SetOpenedIntent(c.intent);
        h.analytics->designEvents.clear();
        h.engine().NotifyPause(false);
        EXPECT_EQ(h.analytics->designEvents, std::vector<std::string>{c.event}) << c.intent;
        EXPECT_TRUE(service().Pending().empty());
        // Read once: the next return is a normal one.
        h.engine().NotifyPause(true);
        h.analytics->designEvents.clear();
        h.engine().NotifyPause(false);
        EXPECT_TRUE(h.analytics->designEvents.empty()) << c.intent;
    }
}

// On disk the schedule is also a file, so a timer can deliver what comes due after the game quit;
// the next start withdraws what is left of it.
TEST(ReminderSchedule, QuittingLeavesTheScheduleInTheDataFolderAndTheNextStartWithdrawsIt) {
    auto dir = std::filesystem::temp_directory_path() / ("sakanova-reminders-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::vector<engine::Notification> list;
    std::string error;
    {
        auto h = test::GameHarness::OnDisk(dir.string());
        // 20:00 is past the evening hour, so the first evening reminder, second in the list, falls
        // on the 11th at 18:00.
        h->clockPtr->Set(At(10, 20, 0));
        h->Start();
        ASSERT_TRUE(h->RunUntilInGame());
        h->engine().NotifyQuit();
        ASSERT_TRUE(engine::NotificationSchedule::Read(dir.string(), &list, &error)) << error;
        ASSERT_EQ(list.size(), 6u);
        EXPECT_EQ(list[1].fireMs, At(11, 18, 0));
        EXPECT_FALSE(list[1].delivered);
    }
    {
        auto h = test::GameHarness::OnDisk(dir.string());
        // Three hours before the first reminder, noon on the 11th, so all six are still waiting.
        // An empty list afterwards therefore comes from the withdrawal and not from deliveries.
        h->clockPtr->Set(At(11, 9, 0));
        h->Start();
        ASSERT_TRUE(h->RunUntilInGame());
        h->RunSeconds(0.5);
        // `list` still holds the six entries of the first read, so finding it empty also depends
        // on Read replacing what was there.
        ASSERT_TRUE(engine::NotificationSchedule::Read(dir.string(), &list, &error)) << error;
        EXPECT_TRUE(list.empty());
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sakanova
