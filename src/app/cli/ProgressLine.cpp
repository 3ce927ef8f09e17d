#include "app/cli/ProgressLine.h"

#include <unistd.h>

#include <cstdio>

#include "engine/log/Log.h"

namespace sakanova::cli {

namespace {
constexpr auto kRedraw = std::chrono::milliseconds(200);
}

ProgressLine::ProgressLine() : m_enabled(isatty(STDERR_FILENO) == 1) {
    // The log echoes to standard output; on the same terminal it would run into the line. The
    // echo is done here instead, above the line, which is then drawn again.
    if (m_enabled && isatty(STDOUT_FILENO) == 1) {
        engine::Log::SetEchoToStdout(false);
        m_logListener = engine::Log::AddListener(
            [this](const std::string& message, const std::string& trace, engine::LogType) {
                Clear();
                std::fprintf(stdout, "%s\n%s%s", message.c_str(), trace.c_str(), trace.empty() ? "" : "\n");
                std::fflush(stdout);
                if (!m_last.empty()) {
                    std::fprintf(stderr, "%s", m_last.c_str());
                    m_shown = true;
                }
            });
    }
}

ProgressLine::~ProgressLine() {
    if (m_logListener) {
        engine::Log::RemoveListener(m_logListener);
        engine::Log::SetEchoToStdout(true);
    }
    Clear();
}

std::string ProgressLine::Text(double doneMinutes, double askedMinutes, double speedup,
                               const std::string& step) {
    char buf[160];
    const double percent = askedMinutes > 0 ? 100.0 * doneMinutes / askedMinutes : 0.0;
    std::snprintf(buf, sizeof buf, "game minute %.1f of %.1f (%.0f%%), %.0fx real time", doneMinutes,
                  askedMinutes, percent, speedup);
    std::string text = buf;
    if (!step.empty()) text += ", " + step;
    return text;
}

void ProgressLine::Show(double doneMinutes, double askedMinutes, double speedup, const std::string& step,
                        bool now) {
    if (!m_enabled) return;
    auto t = std::chrono::steady_clock::now();
    if (!now && m_shown && t - m_lastDraw < kRedraw) return;
    m_lastDraw = t;
    m_last = Text(doneMinutes, askedMinutes, speedup, step);
    // Back to the start of the line, the new text, and the rest of the old one wiped.
    std::fprintf(stderr, "\r%s\033[K", m_last.c_str());
    std::fflush(stderr);
    m_shown = true;
}

void ProgressLine::Clear() {
    if (!m_enabled || !m_shown) return;
    std::fprintf(stderr, "\r\033[K");
    std::fflush(stderr);
    m_shown = false;
}

void ProgressLine::Finish() {
    if (!m_enabled || !m_shown) return;
    std::fprintf(stderr, "\n");
    std::fflush(stderr);
    m_shown = false;
    m_last.clear();
}

}  // namespace sakanova::cli
