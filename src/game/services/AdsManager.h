#pragma once
// Rewarded videos through the advertising service.
#include <functional>

#include "game/core/Enums.h"
#include "game/core/SingletonComponent.h"

namespace sakanova {

class AdsManager : public SingletonComponent<AdsManager> {
    SAKANOVA_COMPONENT(AdsManager)
  public:
    void Load(std::function<void()> complete) override {
        engine::Engine::Current()->services().ads->Initialize(std::move(complete));
    }
    void RefreshAdsState() {}
    // A rewarded video for `kind`; `finished` hears whether the reward was earned. With no
    // video ready the answer is no at once, and nothing else happens.
    void ShowReward(RewardVideo kind, std::function<void(bool rewarded)> finished) {
        (void)kind;
        engine::AdsService* ads = engine::Engine::Current()->services().ads.get();
        if (!ads || !ads->IsRewardedVideoReady()) {
            if (finished) finished(false);
            return;
        }
        ads->ShowRewardedVideo(std::move(finished));
    }
    void SetInterstitial(bool on) { m_interstitial = on; }
    // Ads are switched on for this stage (the HUD shows its ad buttons on stage 1 only then).
    bool EnableAds() const { return m_interstitial; }

    // The testers' switch on the developer panel.
    bool NoAds = false;

  private:
    bool m_interstitial = true;
};

}  // namespace sakanova
