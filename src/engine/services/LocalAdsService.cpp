/*
 * Simulates rewarded adverts with timers in place of a network. A load request runs down
 * m_loadLeft, a draw decides whether it is filled, and a shown advert runs down m_breakLeft until
 * FinishBreak reports the reward and the end. Time passes only through Advance, so the owner must
 * keep calling it; durations of zero finish inside the request itself.
 */
#include "engine/services/LocalAdsService.h"

#include <algorithm>

namespace sakanova::engine {

AdInfo LocalAdsService::Info() const {
    return AdInfo{kName, 0};
}

void LocalAdsService::LoadRewardedAd(const std::string& unit) {
    // One advert at a time: a second request while one loads or waits is the same request.
    if (m_loading || (m_ready && unit == m_unit)) return;
    m_unit = unit;
    // Asking for another unit discards the advert that was waiting.
    m_ready = false;
    m_loading = true;
    m_loadLeft = m_settings.loadSeconds;
    if (m_loadLeft <= 0) FinishLoad();
}

void LocalAdsService::FinishLoad() {
    m_loading = false;
    double rate = m_settings.fill.rate;
    // The draw lies in [0, 1), so a rate of 0.25 fills about one request in four. Rates of 0 and 1
    // are decided without a draw.
    bool filled = rate >= 1 || (rate > 0 && std::uniform_real_distribution<double>(0, 1)(m_random) < rate);
    m_ready = filled;
    // The state is settled before the notice: its handler may ask for the next advert at once.
    if (filled) {
        if (m_notices.loaded) m_notices.loaded(m_unit, Info());
    } else if (m_notices.loadFailed) {
        m_notices.loadFailed(m_unit, "no fill");
    }
}

bool LocalAdsService::IsRewardedAdReady(const std::string& unit) const {
    return m_ready && !m_showing && unit == m_unit;
}

void LocalAdsService::ShowRewardedAd(const std::string& unit) {
    if (!IsRewardedAdReady(unit)) {
        if (m_notices.displayFailed) m_notices.displayFailed(unit, "no advert loaded", Info());
        return;
    }
    // The advert is used up before the notices go out, so a handler that checks readiness already
    // sees it gone.
    m_ready = false;
    m_showing = true;
    m_breakLeft = m_settings.breakSeconds;
    if (m_notices.displayed) m_notices.displayed(unit, Info());
    if (m_revenue) m_revenue(Info());
    if (m_notices.revenuePaid) m_notices.revenuePaid(unit, Info());
    if (m_breakLeft <= 0) FinishBreak(true);
}

void LocalAdsService::Advance(double seconds) {
    if (seconds <= 0) return;
    if (m_loading) {
        m_loadLeft -= seconds;
        if (m_loadLeft <= 0) FinishLoad();
    }
    if (m_showing) {
        m_breakLeft -= seconds;
        if (m_breakLeft <= 0) FinishBreak(true);
    }
}

void LocalAdsService::CloseBreak() {
    // Closing with time left ends the break without a reward; only the hidden notice follows.
    if (m_showing) FinishBreak(m_breakLeft <= 0);
}

void LocalAdsService::ClickBreak() {
    if (m_showing && m_notices.clicked) m_notices.clicked(m_unit, Info());
}

void LocalAdsService::FinishBreak(bool watched) {
    m_showing = false;
    m_breakLeft = 0;
    // Copied because a handler may request the next advert, which overwrites m_unit while the
    // notices still need the old one.
    std::string unit = m_unit;
    if (watched && m_notices.receivedReward) m_notices.receivedReward(unit, Info());
    if (m_notices.hidden) m_notices.hidden(unit, Info());
}

double LocalAdsService::BreakProgress() const {
    // A break of no length reads as complete while shown, which also avoids dividing by zero.
    // Otherwise 7.5 seconds left of 30 gives 0.75.
    if (!m_showing || m_settings.breakSeconds <= 0) return m_showing ? 1.0 : 0.0;
    return std::clamp(1.0 - m_breakLeft / m_settings.breakSeconds, 0.0, 1.0);
}

}  // namespace sakanova::engine
