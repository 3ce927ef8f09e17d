#pragma once
// The engine log: plain text lines kept in a ring buffer (tests and the debug panel read it),
// echoed to standard error and appended to sakanova.log in the data folder when one is set.
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace sakanova::engine {

class Log {
  public:
    static void Write(const std::string& line);
    static std::vector<std::string> Lines();
    static bool Contains(const std::string& line);
    static void Clear();

    static void SetEchoToStderr(bool echo);
    static void SetEchoToStdout(bool echo);
    // Opens (appending) the log file; an empty path closes it. Returns false when it cannot be opened.
    static bool SetFile(const std::string& path);
    static void SetCapacity(size_t lines);

  private:
    static Log& Get();
    std::mutex m_mutex;
    std::deque<std::string> m_lines;
    size_t m_capacity = 4096;
    bool m_stderr = true;
    bool m_stdout = false;
    std::FILE* m_file = nullptr;
};

}  // namespace sakanova::engine
