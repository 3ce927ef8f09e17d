/*
 * Keeps the money amount shown on screen in step with the saved money and launches the coins that
 * fly to it. Initialize must run first, since it makes the target the coin shower heads for and
 * takes the saved amount as shown. RefreshGold then either sets the amount outright or starts a
 * count, which is a chain of scheduled SyncStep calls, with m_sync holding the id of the pending
 * one.
 */
#include "game/ui/UIGlobal.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/UILayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "game/effects/Effect.h"
#include "game/effects/EffectManager.h"
#include "game/save/UserDataManager.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(UIGlobal)

namespace {
int32_t SavedMoney() {
    UserDataManager* user = UserDataManager::TryInstance();
    return user ? user->Money() : 0;
}
}  // namespace

void UIGlobal::Initialize() {
    if (!moneyTarget.Get()) {
        // The target lives on the interface layer coins fly on, so both share one space.
        engine::GameObject* target = scene()->CreateObject("MoneyTarget", transform());
        moneyTarget = target->transform();
    }
    if (engine::Transform* t = moneyTarget.Get()) {
        if (engine::UILayer* layer = engine::UILayer::Global(*scene())) layer->Place(t, kMoneyCanvasPoint);
    }
    // With both amounts equal to the saved money, the refresh below takes its exact branch: a
    // running count is cancelled and the pop counter rises, but no new count starts.
    prevMoney = curMoney = SavedMoney();
    RefreshGold(false);
}

void UIGlobal::RefreshGold(bool force) {
    // The start is the amount on screen, even halfway through a count, so a second refresh carries
    // on from there without a jump.
    prevMoney = curMoney;
    int32_t money = SavedMoney();
    StopSync();
    if (money == prevMoney || force) {
        curMoney = money;
        ++m_pops;
        return;
    }
    SyncStep(prevMoney, money, 0.0f);
}

void UIGlobal::SyncStep(int32_t from, int32_t to, float elapsed) {
    engine::Engine* e = engine::Engine::Current();
    if (!e) {
        curMoney = to;
        return;
    }
    // Fixed steps of a sixtieth of real time: the count takes the same seven steps at any
    // frame rate, and a pause of the game does not hold it.
    m_sync = e->scheduler().After(
        gameObject()->id(), kSyncStep,
        [this, from, to, elapsed] {
            // This step has fired, so its id is spent. Clearing it first makes Counting() false
            // after the last step, while SyncStep below stores a new id if the count goes on.
            m_sync = 0;
            float t = elapsed + kSyncStep;
            // Six steps add up to 0.099996, just short of 0.1, so the seventh lands on the exact
            // amount. From 0 to 600 the first step shows 99, the sixth 599 and the seventh 600.
            if (t >= kSyncTime) {
                curMoney = to;
                return;
            }
            double share = std::clamp(t / kSyncTime, 0.0f, 1.0f);
            curMoney = static_cast<int32_t>(std::floor(from + (static_cast<double>(to) - from) * share));
            SyncStep(from, to, t);
        },
        true);
}

void UIGlobal::StopSync() {
    if (m_sync == 0) return;
    if (engine::Engine* e = engine::Engine::Current()) e->scheduler().Cancel(m_sync);
    m_sync = 0;
}

void UIGlobal::OnDestroy() {
    // The pending step captures this component, so it has to be cancelled before the component
    // goes.
    StopSync();
}

void UIGlobal::GenerateMoneyEffect(int32_t quantity, engine::Transform* start, engine::Transform* end,
                                   std::function<void(int)> arriveAction, bool worldStart) {
    EffectManager* effects = EffectManager::TryInstance();
    Effect* coin = effects ? effects->GenerateEffect(EffectType::UIFlyMoney) : nullptr;
    if (!coin) {
        if (arriveAction) arriveAction(quantity);  // nothing to show; the payment still lands
        return;
    }
    coin->Initialize({start, end, std::move(arriveAction), worldStart, static_cast<int64_t>(quantity)});
}

void UIGlobal::GenerateMoneyEffect(int32_t quantity, engine::Transform* start,
                                   std::function<void()> arriveAction, float delay, bool scatter,
                                   bool worldToUI) {
    // One coin per 100 within the limits: 2500 gives 30, 4500 gives 45 and 20000 gives 100.
    int n = std::clamp(quantity / 100, 30, 100);
    EffectManager* effects = EffectManager::TryInstance();
    for (int i = 0; i < n; ++i) {
        Effect* coin = effects ? effects->GenerateEffect(EffectType::UIFlyMoneyScatter) : nullptr;
        if (!coin) {
            // Without even a first coin the action runs at once. If a later coin fails, the first
            // already carries the action, so the shower just ends short.
            if (i == 0 && arriveAction) arriveAction();
            return;
        }
        std::function<void()> first = i == 0 ? arriveAction : std::function<void()>();
        coin->Initialize(
            {start, MoneyTarget(), std::move(first), -static_cast<float>(i) * delay, scatter, worldToUI});
    }
}

}  // namespace sakanova
