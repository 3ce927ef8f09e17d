/*
 * Runs the whole start of the game and judges it by the traces it leaves: the log lines, the
 * analytics events and the stored test variant. Each test sets up the analytics double where
 * needed, starts the harness and runs time until play begins or a wait runs out. The checks rely
 * on the log holding the lines of the current harness alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/save/UserDataManager.h"
#include "support/GameHarness.h"

namespace sakanova {
namespace {

// Index of the first log line equal to `line`, or -1.
int IndexOf(const std::vector<std::string>& lines, const std::string& line) {
    // Compares whole lines, so a longer line that merely contains the text does not count.
    auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}

TEST(StartupChain, FirstStartLogsEveryStepInOrderAndReachesInGame) {
    test::GameHarness h;
    h.Start();
    ASSERT_TRUE(h.RunUntilInGame());
    auto lines = engine::Log::Lines();
    // Other lines may stand between these; only their relative order is fixed.
    const char* expected[] = {"OnGameStart",
                              "First Install",
                              "Analytics Init",
                              "Analytics Initialized",
                              "AB Type : Default",
                              "AdsManager Init",
                              "AdsManager Initialized",
                              "GameManager Initialize",
                              "GameManager LoadComplete"};
    // Starting at -1 lets the first expected line sit at index 0 and still pass the strict
    // comparison.
    int last = -1;
    for (const char* e : expected) {
        int at = IndexOf(lines, e);
        ASSERT_GE(at, 0) << "missing log line: " << e;
        EXPECT_GT(at, last) << "out of order: " << e;
        last = at;
    }
    EXPECT_EQ(h.analytics->designEvents, std::vector<std::string>{"Retention:Day00"});
}

TEST(StartupChain, RemoteConfigDecidesTheVariant) {
    struct Case {
        bool ready;
        // Without a value the key is left out of the configuration altogether, which leads to the
        // default variant.
        std::optional<std::string> value;
        bool throws;
        Mode expected;
        const char* event;
    } cases[] = {
        {true, "B", false, Mode::B, "AB:Retention:DayB00"},
        {true, "A", false, Mode::A, "AB:Retention:DayA00"},
        {true, "", false, Mode::A, "AB:Retention:DayA00"},
        {true, std::nullopt, false, Mode::Default, "Retention:Day00"},
        {true, "B", true, Mode::Default, "Retention:Day00"},
        {false, "B", false, Mode::Default, "Retention:Day00"},
    };
    for (const auto& c : cases) {
        test::GameHarness h;
        // The double must be prepared before the start, since the chain reads it on its way.
        // Readiness outranks the value: a stored B that is not ready still ends in Default, as
        // does a read that throws.
        h.analytics->ready = c.ready;
        h.analytics->throwOnRead = c.throws;
        if (c.value) h.analytics->values["ABTest"] = *c.value;
        h.Start();
        ASSERT_TRUE(h.RunUntilInGame());
        EXPECT_EQ(UserDataManager::instance()->ABTest(), c.expected) << c.event;
        EXPECT_EQ(h.analytics->designEvents, std::vector<std::string>{c.event});
    }
}

TEST(StartupChain, AbWaitGivesUpAfterFiveTries) {
    test::GameHarness h;
    h.Start();
    // Five one-second waits before the chain goes on without a remote configuration.
    h.RunSeconds(4.9);
    EXPECT_FALSE(engine::Log::Contains("AB Type : Default"));
    // Brings the total to 5.2 seconds, just past the fifth wait, while 4.9 was just short of it.
    h.RunSeconds(0.3);
    EXPECT_TRUE(engine::Log::Contains("AB Type : Default"));
    for (const char* n : {"5", "4", "3", "2", "1", "0"}) EXPECT_TRUE(engine::Log::Contains(n)) << n;
}

}  // namespace
}  // namespace sakanova
