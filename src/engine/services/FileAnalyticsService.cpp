/*
 * Appends events to a size-limited file and serves configuration values loaded by Initialize. Send
 * tracks the file size in m_size to decide when to call Rotate, and opens and closes the file for
 * each event. A failed write is counted and the event dropped, with a log line only when the state
 * turns from working to failing or back.
 */
#include "engine/services/FileAnalyticsService.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/resources/Paths.h"

namespace sakanova::engine {

FileAnalyticsService::FileAnalyticsService(std::string dataDir, int64_t maxBytes)
    : m_dataDir(std::move(dataDir)), m_maxBytes(maxBytes) {}

int64_t FileAnalyticsService::MaxBytesSetting(std::string* warning) {
    const char* text = std::getenv("SAKANOVA_ANALYTICS_MAX_BYTES");
    if (!text || !*text) return kDefaultMaxBytes;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an older error would
    // look like a bad number.
    errno = 0;
    long long v = std::strtoll(text, &end, 10);
    // Text left after the digits, as in "5k", is refused too.
    if (errno != 0 || *end != '\0' || v < kMinMaxBytes || v > kMaxMaxBytes) {
        if (warning)
            *warning = std::string("SAKANOVA_ANALYTICS_MAX_BYTES '") + text +
                       "' is not a whole number from " + std::to_string(kMinMaxBytes) + " to " +
                       std::to_string(kMaxMaxBytes) + "; the analytics file is rotated at " +
                       std::to_string(kDefaultMaxBytes) + " bytes";
        return kDefaultMaxBytes;
    }
    return v;
}

void FileAnalyticsService::Initialize() {
    // Cleared first, so a repeated call that finds no usable file does not leave old values in
    // place.
    m_ready = false;
    m_values.clear();
    if (m_dataDir.empty()) return;
    std::string path = (std::filesystem::path(m_dataDir) / "remote_config.json").string();
    std::string text;
    if (!Paths::ReadFile(path, &text)) return;  // no file: configuration never arrives
    // With exceptions switched off, bad JSON comes back as a discarded value, tested below.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Write("Remote config unreadable : " + path);
        return;
    }
    for (auto& [k, v] : json.items()) m_values[k] = v.is_string() ? v.get<std::string>() : v.dump();
    m_ready = true;
}

std::optional<std::string> FileAnalyticsService::GetRemoteConfig(const std::string& key) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return std::nullopt;
    return it->second;
}

std::string FileAnalyticsService::FilePath() const {
    return (std::filesystem::path(m_dataDir) / kFileName).string();
}

void FileAnalyticsService::Rotate() {
    std::error_code ec;
    std::filesystem::path dir(m_dataDir);
    std::filesystem::rename(dir / kFileName, dir / kRotatedName, ec);
    if (ec) {
        // Kept growing rather than lost: the next write tries again.
        Log::Write("Analytics rotate failed : " + FilePath() + " : " + ec.message());
        return;
    }
    // The next append creates a new file. After a failed rename the size is kept, so the limit
    // check triggers again.
    m_size = 0;
}

void FileAnalyticsService::Send(AnalyticsEvent event) {
    if (m_dataDir.empty()) return;
    if (event.timeMs == 0) event.timeMs = Stamp();
    std::string line = event.ToJson().dump() + "\n";
    // A negative size means not measured yet. A file that cannot be measured, such as one not yet
    // created, counts as empty.
    if (m_size < 0) {
        std::error_code ec;
        auto size = std::filesystem::file_size(FilePath(), ec);
        m_size = ec ? 0 : static_cast<int64_t>(size);
    }
    // With a limit of 1024, a size of 1000 and a line of 100 bytes, the file is rotated first and
    // the line starts the new one. An empty file is not rotated, so a line longer than the limit
    // is still written.
    if (m_size > 0 && m_size + static_cast<int64_t>(line.size()) > m_maxBytes) Rotate();
    std::string path = FilePath();
    // Binary mode keeps the newline as one byte, so the size added below matches what is written.
    std::FILE* f = std::fopen(path.c_str(), "ab");
    bool ok = f && std::fwrite(line.data(), 1, line.size(), f) == line.size();
    int err = errno;
    // Buffered data may reach the disk only at close, so a full disk can show up here. The error
    // code is copied at once, before later calls can change it.
    if (f && std::fclose(f) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ++m_failures;
        // Said once per run of failures, not once per event of a full disk.
        if (!m_failing) Log::Write("Analytics write failed : " + path + " : " + std::strerror(err));
        m_failing = true;
        return;
    }
    if (m_failing) Log::Write("Analytics write works again : " + path);
    m_failing = false;
    m_size += static_cast<int64_t>(line.size());
}

}  // namespace sakanova::engine
