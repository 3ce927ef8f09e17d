#pragma once
// What the current frame spent its time on: heavy pieces of work (the navmesh's tiles, a save
// write, a stage spawned from its template) note themselves with a ScopedFrameWork, and the
// engine notes its own phases, so a long frame can say what made it long. One frame at a time
// on the game's thread; whoever times frames calls BeginFrame before each (what the boss does
// before the engine's frame belongs to it too).
#include <chrono>
#include <string>
#include <vector>

namespace sakanova::engine {

struct FrameWorkItem {
    const char* what = "";  // a literal: the name lives as long as the program
    double us = 0;
    bool phase = false;  // one of the engine's frame phases, which hold the named work
};

class FrameWork {
  public:
    static void BeginFrame();
    // Adds to `what`'s time this frame (a name noted twice adds up).
    static void Add(const char* what, double us, bool phase = false);
    static const std::vector<FrameWorkItem>& Items();
    // The named work that took longest this frame; the longest phase when no work was named,
    // and "" when nothing was noted.
    static std::string Heaviest();
};

// Notes the time from its construction to its end as `what`.
class ScopedFrameWork {
  public:
    explicit ScopedFrameWork(const char* what) : m_what(what), m_start(std::chrono::steady_clock::now()) {}
    ~ScopedFrameWork() {
        FrameWork::Add(
            m_what,
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - m_start).count());
    }
    ScopedFrameWork(const ScopedFrameWork&) = delete;
    ScopedFrameWork& operator=(const ScopedFrameWork&) = delete;

  private:
    const char* m_what;
    std::chrono::steady_clock::time_point m_start;
};

}  // namespace sakanova::engine
