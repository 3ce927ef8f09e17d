#pragma once
// The one line a long headless run keeps redrawing on a terminal's standard error: game
// minutes done of those asked, how much faster than real time, the script step reached. It
// stays silent when standard error is no terminal (a pipe, a file, CI), and log lines echoed to
// the same terminal are printed above it instead of through it.
#include <chrono>
#include <string>

namespace sakanova::cli {

class ProgressLine {
  public:
    // On only when standard error is a terminal.
    ProgressLine();
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    bool enabled() const { return m_enabled; }
    // Redraws the line, at most a few times a wall second unless `now` is set.
    void Show(double doneMinutes, double askedMinutes, double speedup, const std::string& step,
              bool now = false);
    // Erases the line, so what is printed next starts on a clean one.
    void Clear();
    // Ends the line for good: the last figures stay on screen, followed by a newline.
    void Finish();

    // The text of the line, without the terminal's control characters.
    static std::string Text(double doneMinutes, double askedMinutes, double speedup, const std::string& step);

  private:
    bool m_enabled = false;
    bool m_shown = false;
    int m_logListener = 0;
    std::string m_last;
    std::chrono::steady_clock::time_point m_lastDraw{};
};

}  // namespace sakanova::cli
