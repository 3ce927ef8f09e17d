/*
 * Decides whether a request for a rewarded video is granted outright, refused or passed to
 * AdMediationManager, and wraps the caller's callback so that the statistics, the analytics events
 * and m_enableAds are settled before the caller hears the result. Load installs the revenue
 * listener and then hands its completion callback on to AdMediationManager. SetInterstitial and
 * RefreshAdsState tell the HUD through onSetAdsButton, while ShowReward changes m_enableAds
 * silently.
 */
#include "game/services/AdsManager.h"

#include <cstdio>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/services/AdsService.h"
#include "game/core/GameManager.h"
#include "game/core/PlayStats.h"
#include "game/save/UserDataManager.h"
#include "game/services/AdEvent.h"
#include "game/services/AdMediationManager.h"
#include "game/services/AnalyticsManager.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(AdsManager)

void AdsManager::Reflect(engine::FieldTable<AdsManager>& t) {
    t.Field("NoAds", &AdsManager::NoAds);
}

void AdsManager::Load(std::function<void()> complete) {
    engine::Log::Write("AdMediationManager Initialize");
    if (engine::Engine* e = engine::Engine::Current(); e && e->services().ads) {
        e->services().ads->SetRevenueListener([](const engine::AdInfo& info) {
            char revenue[32];
            // Revenue goes out as text with six decimals: 0.0123 becomes 0.012300.
            std::snprintf(revenue, sizeof revenue, "%.6f", info.revenue);
            AnalyticsManager::instance()->CustomEvent(
                "AdRevenue",
                {{"AdType", AdEvent::kRewardedVideo}, {"Network", info.networkName}, {"Revenue", revenue}});
        });
    }
    AdMediationManager::instance()->Load(std::move(complete));
}

bool AdsManager::IsRewardedAdReady() const {
    AdMediationManager* m = AdMediationManager::TryInstance();
    return m && m->IsRewardedAdReady();
}

std::string AdsManager::RewardEventName(RewardVideo kind, Mode mode, int stageNo, int stageLv) {
    const char* name = engine::EnumToName(kind);
    char buf[160];
    // Stage 7 at step 3 ends in Stage007:Step03 in the default mode; another mode adds the AB:
    // prefix and puts its name between Stage and 007. snprintf cuts a longer text to fit buf.
    if (mode == Mode::Default)
        std::snprintf(buf, sizeof buf, "RV:%s:Stage%03d:Step%02d", name ? name : "", stageNo, stageLv);
    else
        std::snprintf(buf, sizeof buf, "AB:RV:%s:Stage%s%03d:Step%02d", name ? name : "", ModeName(mode),
                      stageNo, stageLv);
    return buf;
}

void AdsManager::ShowReward(RewardVideo kind, std::function<void(bool rewarded)> finished) {
    // This path skips the statistics, the analytics and m_enableAds, so requests granted here do
    // not count as watched videos.
    if (NoAds) {
        if (finished) finished(true);
        return;
    }
    PlayStats& stats = PlayStats::Current();
    if (!IsRewardedAdReady()) {
        ++stats.videosFailed;
        if (finished) finished(false);
        return;
    }
    m_enableAds = false;
    AdMediationManager::instance()->ShowReward(
        [kind, finished = std::move(finished)](bool ok, const std::string& network) {
            if (ok) {
                const char* name = engine::EnumToName(kind);
                std::string reason = name ? name : "";
                // An empty network holds back these two events, but the design event below is sent
                // for every earned video.
                if (!network.empty()) {
                    AdEvent::Send(AdAction::RewardReceived, network, reason);
                    AnalyticsManager::instance()->CustomEvent("RewardVideo", {{"AdsType", reason}});
                }
                UserDataManager* user = UserDataManager::instance();
                GameManager* gm = GameManager::TryInstance();
                AnalyticsManager::instance()->DesignEvent(
                    RewardEventName(kind, user->ABTest(), gm ? gm->CurrentStageNo : 1, user->StageLv()));
            }
            ++(ok ? PlayStats::Current().videosWatched : PlayStats::Current().videosFailed);
            // The video is over, whatever it earned; the HUD follows at its next refresh.
            if (AdsManager* ads = AdsManager::TryInstance()) ads->m_enableAds = true;
            // Called last, so a caller that checks EnableAds or asks for another video here sees
            // this one as finished.
            if (finished) finished(ok);
        });
}

void AdsManager::SetInterstitial(bool enable) {
    m_enableAds = enable;
    SetAdsButton();
}

void AdsManager::RefreshAdsState() {
    if (m_stateRefreshed) return;
    m_stateRefreshed = true;
    SetAdsButton();
}

void AdsManager::SetAdsButton() {
    if (onSetAdsButton) onSetAdsButton();
}

}  // namespace sakanova
