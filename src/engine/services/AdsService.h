#pragma once
// The rewarded-video mediation service the game talks to: it is initialised once with the
// game's key, keeps adverts for a unit id, shows one when asked and reports what happened
// through eight rewarded notices. With no provider nothing is ever loaded, so every request
// fails at once.
#include <functional>
#include <string>

namespace sakanova::engine {

// What the service says about a loaded or shown advert.
struct AdInfo {
    std::string networkName;  // the ad network that delivered it
    double revenue = 0;       // impression-level revenue, in dollars
};

// The eight notices about rewarded adverts, each for a unit id. Any may be left empty.
struct RewardedAdNotices {
    std::function<void(const std::string& unit, const AdInfo&)> loaded;
    std::function<void(const std::string& unit, const std::string& why)> loadFailed;
    std::function<void(const std::string& unit, const AdInfo&)> displayed;
    std::function<void(const std::string& unit, const std::string& why, const AdInfo&)> displayFailed;
    std::function<void(const std::string& unit, const AdInfo&)> clicked;
    std::function<void(const std::string& unit, const AdInfo&)> receivedReward;
    std::function<void(const std::string& unit, const AdInfo&)> revenuePaid;
    std::function<void(const std::string& unit, const AdInfo&)> hidden;
};

class AdsService {
  public:
    virtual ~AdsService() = default;
    // The mediation service's own name: the SDK name of every ad event.
    virtual std::string Name() const { return "None"; }
    // Starts the service with the game's key; `initialised` is called once it is ready
    // (possibly before this returns, possibly never).
    virtual void Initialize(const std::string& sdkKey, std::function<void()> initialised) {
        (void)sdkKey;
        if (initialised) initialised();
    }
    virtual void SetRewardedNotices(RewardedAdNotices notices) { m_notices = std::move(notices); }
    // Impression-level revenue of every advert shown, for the analytics service.
    virtual void SetRevenueListener(std::function<void(const AdInfo&)> listener) {
        m_revenue = std::move(listener);
    }
    virtual void LoadRewardedAd(const std::string& unit) { (void)unit; }
    virtual bool IsRewardedAdReady(const std::string& unit) const {
        (void)unit;
        return false;
    }
    virtual void ShowRewardedAd(const std::string& unit) {
        if (m_notices.displayFailed) m_notices.displayFailed(unit, "no advert loaded", AdInfo{});
    }

  protected:
    RewardedAdNotices m_notices;
    std::function<void(const AdInfo&)> m_revenue;
};

}  // namespace sakanova::engine
