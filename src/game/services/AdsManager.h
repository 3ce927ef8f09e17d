#pragma once
// Rewarded videos through the advertising service.
#include "game/core/SingletonComponent.h"

namespace sakanova {

class AdsManager : public SingletonComponent<AdsManager> {
    SAKANOVA_COMPONENT(AdsManager)
public:
    void Load(std::function<void()> complete) override {
        engine::Engine::Current()->services().ads->Initialize(std::move(complete));
    }
    void RefreshAdsState() {}
    void SetInterstitial(bool on) { m_interstitial = on; }

private:
    bool m_interstitial = true;
};

}  // namespace sakanova
