#pragma once
// The platform services the game talks to: analytics with remote configuration, rewarded
// videos, local notifications, haptics and audio. Headless defaults record what was asked;
// the desktop front end installs its own where it has one.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/services/AdsService.h"

namespace sakanova::engine {

class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;
    virtual void Initialize() {}
    // The remote configuration has arrived (or was read).
    virtual bool RemoteConfigReady() const = 0;
    // The value of a remote key, or none when the key is absent.
    virtual std::optional<std::string> GetRemoteConfig(const std::string& key) const = 0;
    virtual void DesignEvent(const std::string& name) { designEvents.push_back(name); }
    virtual void DesignEvent(const std::string& name, float value) {
        designEvents.push_back(name + "=" + std::to_string(value));
    }
    // status: "Start", "Complete" or "Fail".
    virtual void ProgressionEvent(const std::string& status, const std::string& p1, const std::string& p2) {
        progressionEvents.push_back(status + ":" + p1 + ":" + p2);
    }
    virtual void CustomEvent(const std::string& name, const std::map<std::string, std::string>& data) {
        std::string s = name;
        for (auto& [k, v] : data) s += ";" + k + "=" + v;
        customEvents.push_back(s);
    }
    std::vector<std::string> designEvents;
    std::vector<std::string> progressionEvents;
    std::vector<std::string> customEvents;
};

// Reads the remote configuration from remote_config.json in the data folder; a missing
// file means "not ready", an unreadable one is logged and also not ready.
class FileAnalyticsService : public AnalyticsService {
  public:
    explicit FileAnalyticsService(std::string dataDir) : m_dataDir(std::move(dataDir)) {}
    void Initialize() override;
    bool RemoteConfigReady() const override { return m_ready; }
    std::optional<std::string> GetRemoteConfig(const std::string& key) const override;

  private:
    std::string m_dataDir;
    bool m_ready = false;
    std::map<std::string, std::string> m_values;
};

// A service whose configuration is set in code: for tests.
class MemoryAnalyticsService : public AnalyticsService {
  public:
    bool RemoteConfigReady() const override { return ready; }
    std::optional<std::string> GetRemoteConfig(const std::string& key) const override {
        if (throwOnRead) throw std::runtime_error("remote config read failed");
        auto it = values.find(key);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    bool ready = false;
    bool throwOnRead = false;
    std::map<std::string, std::string> values;
};

class NotificationService {
  public:
    virtual ~NotificationService() = default;
    virtual void Schedule(const std::string& channel, const std::string& title, const std::string& text,
                          double secondsFromNow, const std::string& intentData) {
        scheduled.push_back(channel + "|" + title + "|" + text + "|" + std::to_string(secondsFromNow) + "|" +
                            intentData);
    }
    virtual void CancelAll() { scheduled.clear(); }
    std::vector<std::string> scheduled;
};

class HapticsService {
  public:
    virtual ~HapticsService() = default;
    virtual void Tick() { ++ticks; }
    virtual void Vibrate() { ++vibrations; }
    int ticks = 0;
    int vibrations = 0;
};

class AudioService {
  public:
    virtual ~AudioService() = default;
    // A headless game may run for days: only the latest cues are kept, so the record never
    // grows with the length of the run.
    static constexpr size_t kPlayedKept = 4096;
    virtual void Play(const std::string& cue) {
        if (played.size() >= kPlayedKept) played.erase(played.begin(), played.begin() + kPlayedKept / 2);
        played.push_back(cue);
    }
    virtual void SetEnabled(bool on) { enabled = on; }
    bool enabled = true;
    std::vector<std::string> played;
};

struct Services {
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<AdsService> ads = std::make_unique<AdsService>();
    std::unique_ptr<NotificationService> notifications = std::make_unique<NotificationService>();
    std::unique_ptr<HapticsService> haptics = std::make_unique<HapticsService>();
    std::unique_ptr<AudioService> audio = std::make_unique<AudioService>();
};

}  // namespace sakanova::engine
