#pragma once
// The game's side of rewarded videos: whether one may be asked for, the ads-enabled state the
// HUD shows its employment and boost buttons by, the analytics of every earned video, and one
// answer to the caller. The mediation service itself is AdMediationManager's.
#include <functional>

#include "engine/scene/ReflectDecl.h"
#include "game/core/Enums.h"
#include "game/core/SingletonComponent.h"

namespace sakanova {

class AdsManager : public SingletonComponent<AdsManager> {
    SAKANOVA_COMPONENT(AdsManager)
  public:
    static void Reflect(engine::FieldTable<AdsManager>& t);

    // Ads are switched on for this stage and no video is playing (the HUD's buttons on stage 1).
    bool EnableAds() const { return m_enableAds; }
    // Sets the state without refreshing the HUD (SetInterstitial refreshes it).
    void SetEnableAds(bool enable) { m_enableAds = enable; }
    // The testers' switch on the developer panel: every video is granted at once, unseen.
    bool NoAds = false;

    // Start-up step: starts the mediation service; `complete` runs when it is ready, or when
    // the wait for it has timed out.
    void Load(std::function<void()> complete) override;
    // Asks for one rewarded video for `kind`. `finished` is called exactly once, perhaps before
    // this returns: true when the reward was earned. The caller grants the reward itself.
    void ShowReward(RewardVideo kind, std::function<void(bool rewarded)> finished);
    bool IsRewardedAdReady() const;
    void SetInterstitial(bool enable);
    // Once, when loading completes: the HUD's buttons follow the state. Later calls do nothing.
    void RefreshAdsState();

    // The HUD's SetAdsButton: called whenever the enabled state is set (not when a video ends;
    // the buttons follow at their next refresh).
    std::function<void()> onSetAdsButton;

    // The design event of an earned video for `kind` on `stageNo` at step `stageLv`.
    static std::string RewardEventName(RewardVideo kind, Mode mode, int stageNo, int stageLv);

  private:
    void SetAdsButton();
    bool m_enableAds = false;
    bool m_stateRefreshed = false;
};

}  // namespace sakanova
