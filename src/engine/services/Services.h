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
#include "engine/services/AnalyticsService.h"
#include "engine/services/NotificationService.h"

namespace sakanova::engine {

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
