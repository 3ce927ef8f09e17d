#pragma once
// The engine log: plain text lines kept in a ring buffer (tests and the debug panel read it),
// echoed to standard error and appended to sakanova.log in the data folder when one is set.
// Each message has a kind; listeners (the developer panel) hear every message with its kind
// and, for errors, the trace of where it came from.
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace sakanova::engine {

enum class LogType : int32_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class Log {
  public:
    using Listener =
        std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

    // A plain message.
    static void Write(const std::string& line);
    // A message of `type`; errors and exceptions may carry a trace, written on the lines after it.
    static void Write(const std::string& line, LogType type, const std::string& stackTrace = {});
    static void Error(const std::string& line, const std::string& stackTrace = {}) {
        Write(line, LogType::Error, stackTrace);
    }
    static void Warning(const std::string& line) { Write(line, LogType::Warning); }

    // Listeners hear each message after it is stored, outside the log's lock, so they may log
    // themselves. Returns the id RemoveListener takes.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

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
    std::vector<std::pair<int, Listener>> m_listeners;
    int m_nextListener = 1;
};

}  // namespace sakanova::engine
