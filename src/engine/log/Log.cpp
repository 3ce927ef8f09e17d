#include "engine/log/Log.h"

#include <algorithm>

namespace sakanova::engine {

Log& Log::Get() {
    static Log log;
    return log;
}

void Log::Write(const std::string& line) {
    Log& l = Get();
    std::lock_guard lock(l.m_mutex);
    l.m_lines.push_back(line);
    while (l.m_lines.size() > l.m_capacity) l.m_lines.pop_front();
    if (l.m_stderr) std::fprintf(stderr, "%s\n", line.c_str());
    if (l.m_stdout) std::fprintf(stdout, "%s\n", line.c_str());
    if (l.m_file) {
        std::fprintf(l.m_file, "%s\n", line.c_str());
        std::fflush(l.m_file);
    }
}

std::vector<std::string> Log::Lines() {
    Log& l = Get();
    std::lock_guard lock(l.m_mutex);
    return {l.m_lines.begin(), l.m_lines.end()};
}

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
    if (l.m_file) std::fclose(l.m_file);
    l.m_file = nullptr;
    if (path.empty()) return true;
    l.m_file = std::fopen(path.c_str(), "a");
    return l.m_file != nullptr;
}

void Log::SetCapacity(size_t lines) {
    Get().m_capacity = std::max<size_t>(1, lines);
}

}  // namespace sakanova::engine
