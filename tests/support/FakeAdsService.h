#pragma once
// A rewarded-video mediation service driven by the test: by default it says it is ready at
// once, every load finds an advert and a shown advert is watched to the end; each of those can
// be switched off and the eight notices fired by hand, in any order.
#include <string>
#include <vector>

#include "engine/services/AdsService.h"

namespace sakanova::test {

class FakeAdsService : public engine::AdsService {
  public:
    std::string Name() const override { return "FakeMediation"; }
    void Initialize(const std::string& sdkKey, std::function<void()> initialised) override {
        key = sdkKey;
        pendingInit = std::move(initialised);
        if (answerInitialize) FinishInitialize();
    }
    void FinishInitialize() {
        if (auto f = std::move(pendingInit)) f();
        pendingInit = nullptr;
    }
    void LoadRewardedAd(const std::string& u) override {
        ++loads;
        unit = u;
        if (!autoLoad) return;
        if (fill)
            Loaded();
        else
            LoadFailed();
    }
    bool IsRewardedAdReady(const std::string& u) const override { return ready && u == unit; }
    void ShowRewardedAd(const std::string&) override {
        ++shown;
        if (!ready) {
            DisplayFailed();
            return;
        }
        ready = false;
        if (!autoWatch) return;
        Displayed();
        if (reward) Reward();
        Hidden();
    }

    void Loaded(const std::string& network = "NetworkA") {
        ready = true;
        if (m_notices.loaded) m_notices.loaded(unit, {network, 0.01});
    }
    void LoadFailed() {
        ready = false;
        if (m_notices.loadFailed) m_notices.loadFailed(unit, "no fill");
    }
    void Displayed() {
        if (m_notices.displayed) m_notices.displayed(unit, {});
    }
    void DisplayFailed() {
        if (m_notices.displayFailed) m_notices.displayFailed(unit, "cannot show", {});
    }
    void Clicked() {
        if (m_notices.clicked) m_notices.clicked(unit, {});
    }
    void Reward() {
        if (m_notices.receivedReward) m_notices.receivedReward(unit, {});
    }
    void Hidden() {
        if (m_notices.hidden) m_notices.hidden(unit, {});
    }

    bool answerInitialize = true;
    bool autoLoad = true;
    bool fill = true;
    bool autoWatch = true;
    bool reward = true;
    bool ready = false;
    int loads = 0;
    int shown = 0;
    std::string key;
    std::string unit;
    std::function<void()> pendingInit;
};

}  // namespace sakanova::test
