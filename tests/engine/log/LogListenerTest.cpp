// Listeners of the engine log hear every message with its kind and trace, may log from inside
// the call, and stop hearing once removed; the ring buffer keeps the lines as before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace sakanova::engine {
namespace {

struct Heard {
    std::string message, trace;
    LogType type;
};

TEST(LogListener, HearsKindsAndTracesMayLogItselfAndStopsWhenRemoved) {
    Log::SetEchoToStderr(false);
    Log::Clear();
    std::vector<Heard> heard;
    int id = Log::AddListener([&](const std::string& m, const std::string& t, LogType type) {
        heard.push_back({m, t, type});
        if (m == "nested?") Log::Write("nested");  // a listener may log without a deadlock
    });
    Log::Write("plain");
    Log::Error("failed", "at here");
    Log::Warning("careful");
    Log::Write("nested?");
    Log::RemoveListener(id);
    Log::Write("unheard");
    Log::SetEchoToStderr(true);

    ASSERT_EQ(heard.size(), 5u);
    EXPECT_EQ(heard[0].type, LogType::Log);
    EXPECT_EQ(heard[1].type, LogType::Error);
    EXPECT_EQ(heard[1].trace, "at here");
    EXPECT_EQ(heard[2].type, LogType::Warning);
    EXPECT_EQ(heard[4].message, "nested");
    EXPECT_EQ(Log::Lines(),
              (std::vector<std::string>{"plain", "failed", "careful", "nested?", "nested", "unheard"}));
}

}  // namespace
}  // namespace sakanova::engine
