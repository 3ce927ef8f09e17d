#pragma once
// The analytics of a game on disk: every event is appended as one JSON line to
// analytics.jsonl in the data folder, and the remote configuration is read from
// remote_config.json there. When the file reaches its size limit it becomes
// analytics.1.jsonl (replacing the older one) and a new file is begun, so the folder holds at
// most about twice the limit.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/services/AnalyticsService.h"

namespace sakanova::engine {

class FileAnalyticsService : public AnalyticsService {
  public:
    static constexpr int64_t kDefaultMaxBytes = 4 * 1024 * 1024;
    static constexpr int64_t kMinMaxBytes = 1024;
    static constexpr int64_t kMaxMaxBytes = int64_t{1} << 30;
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kRotatedName = "analytics.1.jsonl";

    // An empty folder keeps nothing (a game without a data folder).
    explicit FileAnalyticsService(std::string dataDir, int64_t maxBytes = kDefaultMaxBytes);
    // The size limit from SAKANOVA_ANALYTICS_MAX_BYTES, or the default; a value that is not a
    // whole number in [kMinMaxBytes, kMaxMaxBytes] is refused with `warning` saying so.
    static int64_t MaxBytesSetting(std::string* warning);

    void Initialize() override;
    bool RemoteConfigReady() const override { return m_ready; }
    std::optional<std::string> GetRemoteConfig(const std::string& key) const override;
    void Send(AnalyticsEvent event) override;

    std::string FilePath() const;
    // Events that could not be written since the start (each failure is also logged).
    int64_t WriteFailures() const { return m_failures; }

  private:
    void Rotate();

    std::string m_dataDir;
    int64_t m_maxBytes;
    int64_t m_size = -1;  // the file's size, read on the first write
    int64_t m_failures = 0;
    bool m_failing = false;
    bool m_ready = false;
    std::map<std::string, std::string> m_values;
};

}  // namespace sakanova::engine
