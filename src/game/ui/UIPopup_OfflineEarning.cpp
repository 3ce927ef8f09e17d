/*
 * Turns one offered amount into one payment, with m_pending as the guard: OnEnter sets it for a
 * positive amount, each claim path tests it, and Credit clears it before anything else. PlainClaim
 * pays the amount and AdsClaim three times as much after the video; both then close the popup if
 * it is shown and start the coins. The pause and video callbacks find the popup through ThePopup
 * when they run instead of holding a pointer to it.
 */
#include "game/ui/UIPopup_OfflineEarning.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/UILayer.h"
#include "engine/scene/GameObject.h"
#include "game/core/Function.h"
#include "game/core/GameManager.h"
#include "game/core/PlayStats.h"
#include "game/save/SaveWriteGroup.h"
#include "game/save/UserDataManager.h"
#include "game/services/AdsManager.h"
#include "game/ui/UIManager.h"

namespace sakanova {

namespace {
UIPopup_OfflineEarning* ThePopup() {
    UIManager* ui = UIManager::TryInstance();
    return ui ? ui->GetPopup<UIPopup_OfflineEarning>() : nullptr;
}
}  // namespace

UIPopup_OfflineEarning::~UIPopup_OfflineEarning() {
    // Zero means that no receiver was ever added. The game manager may already be gone here, hence
    // TryInstance.
    if (m_pauseReceiver)
        if (GameManager* gm = GameManager::TryInstance()) gm->RemovePauseReceiver(m_pauseReceiver);
}

void UIPopup_OfflineEarning::Initialize() {
    // Not the base: the exit button claims.
}

void UIPopup_OfflineEarning::OnEnter(const UIParams& params) {
    int64_t amount = 0;
    if (!params.empty())
        if (const auto* v = std::get_if<int64_t>(&params.front())) amount = *v;
    // A negative amount becomes 0 and 3,000,000,000 becomes 2,147,483,647. Three times that no
    // longer fits 32 bits, so the triple is worked out in 64 bits.
    earned = static_cast<int32_t>(std::clamp<int64_t>(amount, 0, std::numeric_limits<int32_t>::max()));
    earnedText = Function::GetMoneyString(earned);
    adsEarnedText = Function::GetMoneyString(static_cast<int64_t>(earned) * 3);
    m_pending = earned > 0;
    m_waitingForVideo = false;
    m_exitButton = true;
    // A pause or quit while the offer is open pays it: the pause moves the last visit, so an
    // offer left open across it would be lost.
    if (!m_pauseReceiver)
        if (GameManager* gm = GameManager::TryInstance())
            m_pauseReceiver = gm->AddPauseReceiver([](bool pause) {
                if (!pause) return;
                if (UIPopup_OfflineEarning* popup = ThePopup(); popup && popup->Pending())
                    popup->PlainClaim();
            });
}

void UIPopup_OfflineEarning::OnHidden() {
    if (m_pending) PlainClaim();
}

void UIPopup_OfflineEarning::PlainClaim() {
    if (!m_pending) return;
    // Credit has to come before the close: closing leads to OnHidden, which would claim again if
    // m_pending were still set.
    Credit(earned);
    if (shown) UIManager::instance()->SetPopup(PopupType::None, {}, true);
    CoinShower(earned);
}

void UIPopup_OfflineEarning::AdsClaim() {
    if (!m_pending || m_waitingForVideo) return;
    // Blocks a second tap from starting another video. The callback clears it whatever the answer,
    // so the player can try again after a refusal.
    m_waitingForVideo = true;
    AdsManager::instance()->ShowReward(RewardVideo::Earning, [](bool rewarded) {
        UIPopup_OfflineEarning* popup = ThePopup();
        if (!popup) return;
        popup->m_waitingForVideo = false;
        // Paid meanwhile (the game was paused while the video played): nothing more is owed.
        if (!rewarded || !popup->m_pending) return;
        int64_t amount = static_cast<int64_t>(popup->earned) * 3;
        // For an offer of 100, Credit books all 300 as offline money; the next two statements move
        // 200 of it to video money and leave 100.
        popup->Credit(amount);
        // The time away earned a third of it; the video the rest.
        PlayStats::Current().offlineMoney -= amount - popup->earned;
        PlayStats::Current().videoMoney += amount - popup->earned;
        if (popup->shown) UIManager::instance()->SetPopup(PopupType::None, {}, true);
        popup->CoinShower(amount);
    });
}

void UIPopup_OfflineEarning::Credit(int64_t amount) {
    m_pending = false;
    UserDataManager* user = UserDataManager::instance();
    engine::Engine* e = engine::Engine::Current();
    {
        // The braces set the group's lifetime: the last visit, the money and the stage record are
        // all changed inside it.
        SaveWriteGroup group(user);
        user->SetLastConnectTime(e->clock().Now());
        // The sum is made in 64 bits and capped, so 2,147,483,600 plus 300 stops at 2,147,483,647
        // instead of wrapping to a negative balance.
        int64_t money = std::clamp<int64_t>(static_cast<int64_t>(user->Money()) + amount, 0,
                                            std::numeric_limits<int32_t>::max());
        user->SetMoney(static_cast<int>(money));
        // The stage record carries the last visit; it goes in the same write as the money.
        user->SaveStageData(true);
    }
    PlayStats::Current().offlineMoney += amount;
    engine::Log::Write("OfflineEarning : claimed " + std::to_string(amount));
}

void UIPopup_OfflineEarning::CoinShower(int64_t amount) {
    UIManager* ui = UIManager::TryInstance();
    UIGlobal* global = ui ? ui->uIGlobal() : nullptr;
    engine::Transform* from = ClaimPoint();
    // The money is already credited, so a missing interface costs only the animation.
    if (!global || !from) return;
    int32_t coins = static_cast<int32_t>(std::min<int64_t>(amount, std::numeric_limits<int32_t>::max()));
    global->GenerateMoneyEffect(
        coins, from,
        [] {
            if (UIManager* m = UIManager::TryInstance())
                if (UIGlobal* g = m->uIGlobal()) g->RefreshGold(false);
        },
        0.01f, true, false);
}

// The start point is created on first use and kept in m_claimPoint; when that reference yields
// nothing, a new object is made under the interface layer.
engine::Transform* UIPopup_OfflineEarning::ClaimPoint() {
    if (engine::Transform* t = m_claimPoint.Get()) return t;
    engine::Engine* e = engine::Engine::Current();
    if (!e) return nullptr;
    engine::UILayer* layer = engine::UILayer::Global(e->scene());
    if (!layer) return nullptr;
    engine::GameObject* go = e->scene().CreateObject("IncomeClaimPoint", layer->transform());
    layer->Place(go->transform(), engine::Vec2(0.0f, kClaimCanvasY));
    m_claimPoint = go->transform();
    return go->transform();
}

}  // namespace sakanova
