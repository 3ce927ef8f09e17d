/*
 * Checks that analytics events and the notification schedule survive a trip through files in a
 * folder. Events are logged through the service, and its JSON lines are then read back and turned
 * into events again, so writer and reader are tested against each other. Other cases cover
 * rotation at a size limit, a folder that refuses writes, no folder at all, the limit's
 * environment setting and damaged input. Tests that need files use a temporary folder that is
 * removed when they end.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/services/FileAnalyticsService.h"
#include "engine/services/NotificationSchedule.h"
#include "engine/time/WallClock.h"

namespace sakanova::engine {
namespace {

class TempDir {
  public:
    // The process id keeps test runs going on at the same time apart, and clearing the folder
    // first removes what a crashed run with the same id may have left.
    explicit TempDir(const std::string& name)
        : path(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        // A destructor must not throw, hence the calls that take an error code. Write permission
        // comes back first because the read-only test takes it away, and entries cannot be deleted
        // from a folder that is not writable.
        std::error_code ec;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// A blank or torn line makes parse throw and fails the test, so it cannot pass unseen. A file that
// does not exist gives an empty list.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) out.push_back(nlohmann::json::parse(line));
    return out;
}

TEST(FileAnalytics, EveryKindOfEventIsOneLineWithItsNameValueFieldsAndTime) {
    TempDir dir("sakanova-analytics");
    FixedClock clock;
    FileAnalyticsService s(dir.path.string());
    s.SetClock(&clock);
    s.DesignEvent("Retention:Day00");
    s.DesignEvent("StepTime:Stage001:Step01", 93.5, 120.0);
    s.ProgressionEvent("Start", "001", "002");
    s.AdEvent("Show", "Local", "Reward");
    s.CustomEvent("Clear", {{"StageNo", "001"}, {"Step", "002"}});
    auto lines = Lines(dir.path / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 5u);
    std::string error;
    struct Want {
        const char* kind;
        const char* name;
    } want[] = {{"design", "Retention:Day00"},
                {"design", "StepTime:Stage001:Step01"},
                {"progression", "Start"},
                {"ad", "Show"},
                {"custom", "Clear"}};
    for (size_t i = 0; i < lines.size(); ++i) {
        auto e = AnalyticsEvent::FromJson(lines[i], &error);
        ASSERT_TRUE(e) << error;
        EXPECT_EQ(e->kind, want[i].kind);
        EXPECT_EQ(e->name, want[i].name);
        EXPECT_EQ(e->timeMs, clock.NowLocalMs());
    }
    auto step = *AnalyticsEvent::FromJson(lines[1], &error);
    EXPECT_EQ(step.value, 93.5);
    EXPECT_EQ(step.playTime, 120.0);
    auto ad = *AnalyticsEvent::FromJson(lines[3], &error);
    EXPECT_EQ(ad.fields, (std::vector<std::pair<std::string, std::string>>{{"network", "Local"},
                                                                           {"placement", "Reward"}}));
    EXPECT_FALSE(AnalyticsEvent::FromJson(lines[0], &error)->value);
}

// At the size limit the file becomes the old one and a new one is begun: the two files hold
// the latest events in order, and the folder never holds much more than twice the limit.
TEST(FileAnalytics, TheFileIsRotatedAtItsLimitWithoutLosingTheLatestEvents) {
    TempDir dir("sakanova-analytics-rotate");
    FileAnalyticsService s(dir.path.string(), 2048);
    for (int i = 0; i < 400; ++i) s.DesignEvent("PlayTime:" + std::to_string(i));
    auto older = Lines(dir.path / "analytics.1.jsonl");
    auto newer = Lines(dir.path / "analytics.jsonl");
    EXPECT_LE(std::filesystem::file_size(dir.path / "analytics.jsonl"), 2048u);
    EXPECT_LE(std::filesystem::file_size(dir.path / "analytics.1.jsonl"), 2048u);
    ASSERT_FALSE(older.empty());
    ASSERT_FALSE(newer.empty());
    std::vector<std::string> names;
    for (auto* list : {&older, &newer})
        for (const auto& j : *list) names.push_back(j["name"]);
    EXPECT_EQ(names.back(), "PlayTime:399");
    int first = std::stoi(names.front().substr(9));
    // With the last name known to be 399, an unbroken count from the first shows that only the
    // earliest events were dropped. substr(9) skips "PlayTime:"; if the older file began at 350,
    // names[1] would have to be 351.
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], "PlayTime:" + std::to_string(first + i));

    // A new service on the folder goes on with the file's size, not from zero.
    FileAnalyticsService again(dir.path.string(), 2048);
    // If the size were counted from zero, these lines would come on top of what the file already
    // holds and could carry it past 2048 before a rotation.
    for (int i = 0; i < 40; ++i) again.DesignEvent("More");
    EXPECT_LE(std::filesystem::file_size(dir.path / "analytics.jsonl"), 2048u);
}

TEST(FileAnalytics, AFolderThatCannotBeWrittenIsSaidOnceAndCounted) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
    TempDir dir("sakanova-analytics-ro");
    std::filesystem::permissions(dir.path,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // The log is read through static calls and shared by the process, so lines left by other tests
    // could be counted below.
    Log::Clear();
    FileAnalyticsService s(dir.path.string());
    for (int i = 0; i < 5; ++i) s.DesignEvent("PlayTime:1");
    EXPECT_EQ(s.WriteFailures(), 5);
    int said = 0;
    // rfind with position 0 matches only at the start of the line, and the comparison adds 1 or 0.
    for (const std::string& line : Log::Lines()) said += line.rfind("Analytics write failed", 0) == 0;
    EXPECT_EQ(said, 1);
}

TEST(FileAnalytics, WithoutAFolderNothingIsWritten) {
    FileAnalyticsService s("");
    s.DesignEvent("PlayTime:1");
    EXPECT_EQ(s.WriteFailures(), 0);
    // Joining an empty folder with the file name would give a path in the working directory, so
    // that is where a stray file would appear.
    EXPECT_FALSE(std::filesystem::exists("analytics.jsonl"));
}

TEST(FileAnalytics, TheSizeLimitSettingIsAWholeNumberInRange) {
    struct Case {
        const char* value;  // nullptr: not set
        int64_t limit;
        bool warned;
    } cases[] = {
        {nullptr, FileAnalyticsService::kDefaultMaxBytes, false},
        {"", FileAnalyticsService::kDefaultMaxBytes, false},
        {"65536", 65536, false},
        {"1024", 1024, false},
        {"1023", FileAnalyticsService::kDefaultMaxBytes, true},
        {"64k", FileAnalyticsService::kDefaultMaxBytes, true},
        {"-5", FileAnalyticsService::kDefaultMaxBytes, true},
        {"99999999999999999999", FileAnalyticsService::kDefaultMaxBytes, true},
    };
    // 1024 is accepted, while 1023 falls back to the default with a warning. An empty value counts
    // as not set and so brings no warning; the last value has twenty digits, more than int64_t can
    // hold.
    for (const Case& c : cases) {
        if (c.value)
            setenv("SAKANOVA_ANALYTICS_MAX_BYTES", c.value, 1);
        else
            unsetenv("SAKANOVA_ANALYTICS_MAX_BYTES");
        std::string warning;
        EXPECT_EQ(FileAnalyticsService::MaxBytesSetting(&warning), c.limit) << (c.value ? c.value : "unset");
        EXPECT_EQ(!warning.empty(), c.warned) << (c.value ? c.value : "unset");
    }
    unsetenv("SAKANOVA_ANALYTICS_MAX_BYTES");
}

TEST(AnalyticsEventJson, LinesThatAreNotEventsAreRefusedWithAReason) {
    // Each text is well-formed JSON, so parse succeeds and the refusal has to come from FromJson:
    // first something that is not an object, then kind, name or time absent, then a value, fields
    // or time of the wrong type.
    const char* lines[] = {
        R"([1])",
        R"({"name":"x","time":1})",
        R"({"kind":"design","time":1})",
        R"({"kind":"design","name":"x"})",
        R"({"kind":"design","name":"x","time":1,"value":"3"})",
        R"({"kind":"design","name":"x","time":1,"fields":[1]})",
        R"({"kind":"design","name":"x","time":1.5})",
    };
    for (const char* line : lines) {
        std::string error;
        EXPECT_FALSE(AnalyticsEvent::FromJson(nlohmann::json::parse(line), &error)) << line;
        EXPECT_FALSE(error.empty()) << line;
    }
}

TEST(NotificationScheduleFile, TheScheduleReadsBackAsWrittenAndADamagedOneIsRefused) {
    TempDir dir("sakanova-schedule");
    std::vector<Notification> list, back;
    std::string error;
    ASSERT_TRUE(NotificationSchedule::Read(dir.path.string(), &back, &error))
        << "no file is an empty schedule";
    EXPECT_TRUE(back.empty());
    for (int i = 0; i < 6; ++i) {
        Notification n;
        n.channel = "Channel_" + std::to_string(i);
        n.title = "Sakanova🍣";
        n.text = "text " + std::to_string(i);
        n.intentData = "Type0" + std::to_string(i);
        // i / 2 moves on a day every second entry and i % 2 picks hour 12 or 18, so the six times
        // differ and rise: i = 3 gives day 12 at 18.
        n.fireMs = WallClock::ToMs({2027, 5, 11 + i / 2, i % 2 ? 18 : 12, 0, 0, 0});
        n.color = {0, 0.6f, 1, 1};
        n.delivered = i == 0;
        list.push_back(n);
    }
    ASSERT_TRUE(NotificationSchedule::Write(dir.path.string(), list, &error)) << error;
    ASSERT_TRUE(NotificationSchedule::Read(dir.path.string(), &back, &error)) << error;
    ASSERT_EQ(back.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(back[i].channel, list[i].channel);
        EXPECT_EQ(back[i].title, list[i].title);
        EXPECT_EQ(back[i].intentData, list[i].intentData);
        EXPECT_EQ(back[i].fireMs, list[i].fireMs);
        EXPECT_EQ(back[i].delivered, list[i].delivered);
        EXPECT_EQ(back[i].color, list[i].color);
    }
    const char* damaged[] = {"not json", R"({"notifications":5})",
                             R"({"notifications":[{"channel":"Channel_0"}]})"};
    for (const char* text : damaged) {
        // The temporary stream closes at the end of the statement, so the text is written out
        // before the read; opening the file again replaces the earlier text.
        std::ofstream(dir.path / "notifications.json") << text;
        EXPECT_FALSE(NotificationSchedule::Read(dir.path.string(), &back, &error)) << text;
        EXPECT_NE(error.find("notifications.json"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace sakanova::engine
