/*
 * Hands out the markers that hang over things in the restaurant, keeping one pool index per kind
 * with the followed transform as the key. The static Show calls are the entry for stations and
 * guests that repeat their state: shown fetches the marker for the target and writes its values,
 * not shown returns it by the same target. Spawn builds a new marker object when a pool calls for
 * one.
 */
#include "game/ui/UIIndicatorController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "game/ui/UIIndicatorShip.h"
#include "game/ui/UIIndicatorThink.h"
#include "game/ui/UIIndicatorVIP.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(UIIndicatorController)

namespace {
// The enum values serve as pool indices, Think 0, VIP 1 and Ship 2, so a further kind also needs a
// larger count in the type of m_pools.
constexpr int kThink = static_cast<int>(UIIndicatorController::Kind::Think);
constexpr int kVIP = static_cast<int>(UIIndicatorController::Kind::VIP);
constexpr int kShip = static_cast<int>(UIIndicatorController::Kind::Ship);
}  // namespace

UIIndicator* UIIndicatorController::Spawn(Kind kind) {
    engine::Transform* canvas = UIFollow::CanvasTransform();
    // Without a canvas the new marker hangs under this controller's own transform.
    engine::Transform* parent = canvas ? canvas : transform();
    switch (kind) {
        case Kind::VIP:
            return scene()->CreateObject("UIIndicatorVIP", parent)->AddComponent<UIIndicatorVIP>();
        case Kind::Ship:
            return scene()->CreateObject("UIIndicatorShip", parent)->AddComponent<UIIndicatorShip>();
        case Kind::Think:
            // Think leaves the switch for the return below, so every path yields an object.
            break;
    }
    return scene()->CreateObject("UIIndicatorThink", parent)->AddComponent<UIIndicatorThink>();
}

UIIndicatorThink* UIIndicatorController::GenerateIndicatorThinkIndicator(engine::Transform* target) {
    // The unchecked cast holds only while the pool index and the kind given to Spawn agree; change
    // both together.
    return static_cast<UIIndicatorThink*>(
        m_pools.Generate(kThink, target, [this] { return Spawn(Kind::Think); }));
}
void UIIndicatorController::ReturnIndicatorThink(engine::Transform* target) {
    m_pools.Return(kThink, target);
}
UIIndicatorVIP* UIIndicatorController::GenerateIndicatorVIPIndicator(engine::Transform* target) {
    return static_cast<UIIndicatorVIP*>(m_pools.Generate(kVIP, target, [this] { return Spawn(Kind::VIP); }));
}
void UIIndicatorController::ReturnIndicatorVIP(engine::Transform* target) {
    m_pools.Return(kVIP, target);
}
UIIndicatorShip* UIIndicatorController::GenerateIndicatorShipIndicator(engine::Transform* target) {
    return static_cast<UIIndicatorShip*>(
        m_pools.Generate(kShip, target, [this] { return Spawn(Kind::Ship); }));
}
void UIIndicatorController::ReturnIndicatorShip(engine::Transform* target) {
    m_pools.Return(kShip, target);
}

UIIndicatorThink* UIIndicatorController::FindThink(engine::Transform* target) const {
    return static_cast<UIIndicatorThink*>(m_pools.Find(kThink, target));
}

void UIIndicatorController::ShowThink(engine::Transform* target, const char* image, bool shown) {
    // A null target ends the call for showing and hiding alike, so null never becomes a key.
    if (!target) return;
    if (shown) {
        UIIndicatorController* c = instance();
        if (!c) return;
        if (UIIndicatorThink* bubble = c->GenerateIndicatorThinkIndicator(target)) bubble->SetImage(image);
    } else if (UIIndicatorController* c = TryInstance()) {
        c->ReturnIndicatorThink(target);
    }
}

void UIIndicatorController::ShowVIP(engine::Transform* target, bool shown, int money, float waitGauge,
                                    float interactionGauge) {
    if (!target) return;
    if (!shown) {
        // Hiding goes through TryInstance and does nothing when that gives no controller.
        if (UIIndicatorController* c = TryInstance()) c->ReturnIndicatorVIP(target);
        return;
    }
    UIIndicatorController* c = instance();
    UIIndicatorVIP* vip = c ? c->GenerateIndicatorVIPIndicator(target) : nullptr;
    if (!vip) return;
    // Cheap to repeat each frame, as an unchanged sum returns before the label is rebuilt.
    vip->SetMoney(money);
    vip->SetGauge(waitGauge);
    vip->SetInteractionGauge(interactionGauge);
}

void UIIndicatorController::ShowShip(engine::Transform* target, bool shown, bool free, float gauge) {
    if (!target) return;
    if (!shown) {
        if (UIIndicatorController* c = TryInstance()) c->ReturnIndicatorShip(target);
        return;
    }
    UIIndicatorController* c = instance();
    UIIndicatorShip* ship = c ? c->GenerateIndicatorShipIndicator(target) : nullptr;
    if (!ship) return;
    ship->SetPrice(free);
    // The ship has one gauge: the boss's time on the pier.
    ship->SetInteractionGauge(gauge);
}

}  // namespace sakanova
