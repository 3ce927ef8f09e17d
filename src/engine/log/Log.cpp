/*
 * Keeps the latest log lines in one bounded buffer shared by the whole program, and passes each
 * new line to stderr, stdout, a file and listeners, as switched on. The static methods all work on
 * the instance from Get.
 */
#include "engine/log/Log.h"

#include <algorithm>

namespace sakanova::engine {

Log& Log::Get() {
    static Log log;
    return log;
}

void Log::Write(const std::string& line) {
    Write(line, LogType::Log);
}

void Log::Write(const std::string& line, LogType type, const std::string& stackTrace) {
    Log& l = Get();
    // Listeners are copied under the lock and called after its release, so a listener can itself
    // log or remove listeners without waiting for a lock its caller holds. One removed in between
    // may still get this line.
    std::vector<Listener> listeners;
    {
        std::lock_guard lock(l.m_mutex);
        l.m_lines.push_back(line);
        while (l.m_lines.size() > l.m_capacity) l.m_lines.pop_front();
        const bool traced = !stackTrace.empty();
        if (l.m_stderr)
            std::fprintf(stderr, "%s\n%s%s", line.c_str(), stackTrace.c_str(), traced ? "\n" : "");
        if (l.m_stdout)
            std::fprintf(stdout, "%s\n%s%s", line.c_str(), stackTrace.c_str(), traced ? "\n" : "");
        if (l.m_file) {
            std::fprintf(l.m_file, "%s\n%s%s", line.c_str(), stackTrace.c_str(), traced ? "\n" : "");
            // Flushed at every line so that the file is complete up to a crash.
            std::fflush(l.m_file);
        }
        listeners.reserve(l.m_listeners.size());
        for (const auto& [id, fn] : l.m_listeners) listeners.push_back(fn);
    }
    for (const Listener& fn : listeners) fn(line, stackTrace, type);
}

int Log::AddListener(Listener listener) {
    Log& l = Get();
    std::lock_guard lock(l.m_mutex);
    int id = l.m_nextListener++;
    l.m_listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    Log& l = Get();
    std::lock_guard lock(l.m_mutex);
    std::erase_if(l.m_listeners, [id](const auto& entry) { return entry.first == id; });
}

std::vector<std::string> Log::Lines() {
    Log& l = Get();
    std::lock_guard lock(l.m_mutex);
    return {l.m_lines.begin(), l.m_lines.end()};
}

// Matches a whole line exactly, not a part of one.
bool Log::Contains(const std::string& line) {
    auto lines = Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

void Log::Clear() {
    Log& l = Get();
    std::lock_guard lock(l.m_mutex);
    l.m_lines.clear();
}

void Log::SetEchoToStderr(bool echo) {
    Get().m_stderr = echo;
}
void Log::SetEchoToStdout(bool echo) {
    Get().m_stdout = echo;
}

bool Log::SetFile(const std::string& path) {
    Log& l = Get();
    std::lock_guard lock(l.m_mutex);
    // The old file is closed first, so if the new one cannot be opened, file logging stays off. An
    // empty path just ends it and counts as success.
    if (l.m_file) std::fclose(l.m_file);
    l.m_file = nullptr;
    if (path.empty()) return true;
    l.m_file = std::fopen(path.c_str(), "a");
    return l.m_file != nullptr;
}

void Log::SetCapacity(size_t lines) {
    // At least 1, so that Write's trimming keeps the line just added. A smaller capacity takes
    // effect at the next Write.
    Get().m_capacity = std::max<size_t>(1, lines);
}

}  // namespace sakanova::engine
