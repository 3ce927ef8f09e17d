#pragma once
// The analytics service: design, progression, ad and custom events, and the remote
// configuration that decides the A/B variant. Every event goes through Send; the services
// differ only in where they keep it.
#include <cstddef>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/services/AnalyticsEvent.h"

namespace sakanova::engine {

class WallClock;

class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;
    virtual void Initialize() {}
    // The remote configuration has arrived (or was read).
    virtual bool RemoteConfigReady() const = 0;
    // The value of a remote key, or none when the key is absent.
    virtual std::optional<std::string> GetRemoteConfig(const std::string& key) const = 0;

    // Keeps one event; `timeMs` is stamped from the clock when it is 0 and a clock is set.
    virtual void Send(AnalyticsEvent event) = 0;

    void DesignEvent(const std::string& name, double playTime = -1);
    void DesignEvent(const std::string& name, double value, double playTime);
    // status: "Start", "Complete" or "Fail".
    void ProgressionEvent(const std::string& status, const std::string& p1, const std::string& p2,
                          double playTime = -1);
    // action: "Loaded", "Show", "FailedShow", "Clicked" or "RewardReceived".
    void AdEvent(const std::string& action, const std::string& network, const std::string& placement,
                 double playTime = -1);
    void CustomEvent(const std::string& name, const std::map<std::string, std::string>& data,
                     double playTime = -1);

    // The clock events are stamped with (the engine's).
    void SetClock(const WallClock* clock) { m_clock = clock; }

  protected:
    int64_t Stamp() const;

  private:
    const WallClock* m_clock = nullptr;
};

// A service whose configuration is set in code and that remembers what was sent, as text:
// for tests. Only the latest events are kept, so a long run never grows the record.
class MemoryAnalyticsService : public AnalyticsService {
  public:
    static constexpr size_t kKept = 4096;

    bool RemoteConfigReady() const override { return ready; }
    std::optional<std::string> GetRemoteConfig(const std::string& key) const override {
        if (throwOnRead) throw std::runtime_error("remote config read failed");
        auto it = values.find(key);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    void Send(AnalyticsEvent event) override;

    bool ready = false;
    bool throwOnRead = false;
    std::map<std::string, std::string> values;
    // "name" or "name=value" (the value as std::to_string prints it).
    std::vector<std::string> designEvents;
    // "status:p1:p2".
    std::vector<std::string> progressionEvents;
    // "name;key=value;..." in key order.
    std::vector<std::string> customEvents;
    // "action:network:placement".
    std::vector<std::string> adEvents;
    std::vector<AnalyticsEvent> events;
};

}  // namespace sakanova::engine
