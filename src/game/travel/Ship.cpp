/*
 * Runs one ship's round at the pier: it loads a tuna, times the boss's stay in the zone and passes
 * the tuna to his pile. Initialize must come first in a round, since UpdateStay does nothing
 * without a tuna aboard. SetState(PortStay) then opens the waiting phase, in which the trigger
 * callbacks keep m_onEnter and Update advances m_enterTime. HandOver ends that phase by moving the
 * ship to PortOut.
 */
#include "game/travel/Ship.h"

#include "engine/physics/TriggerBody.h"
#include "engine/scene/Reflect.h"
#include "engine/time/FrameTime.h"
#include "game/characters/PlayerController.h"
#include "game/core/PlayStats.h"
#include "game/core/VariableManager.h"
#include "game/services/AdsManager.h"
#include "game/stacks/FlyPreset.h"
#include "game/stacks/PickupObject.h"
#include "game/stacks/PickupObjectManager.h"
#include "game/stacks/PickupObject_Tuna.h"
#include "game/stacks/PlayerStack.h"
#include "game/stacks/StackFeedback.h"
#include "game/travel/PortController.h"
#include "game/ui/UIIndicatorController.h"

namespace sakanova {

void Ship::Reflect(engine::FieldTable<Ship>& t) {
    t.Inherit<Stack>();
}

SAKANOVA_REGISTER_COMPONENT(Ship)

void Ship::Initialize(bool free) {
    m_free = free;
    m_ads = false;
    m_enterTime = 0;
    SetState(sakanova::ShipState::PortIn);
    // A tuna still aboard from a round cut short goes back first: one tuna per ship.
    if (PickupObject* old = m_tuna.Get()) {
        std::erase(stackList, old);
        PickupObjectManager::instance()->ReturnPickupObject(old, true);
    }
    // Max() and RemainCount() read m_tuna, so clearing it here and setting it only after AddStack
    // lets the pile report room for one while the new tuna is added.
    m_tuna = nullptr;
    PickupObject* tuna = PickupObjectManager::instance()->CreatePickupObject(PickupObjectType::Tuna);
    if (tuna) {
        if (auto* whole = dynamic_cast<PickupObject_Tuna*>(tuna))
            whole->SetPieceCount(VariableManager::instance()->TunaPieceCount);
        AddStack(tuna, true);
        m_tuna = tuna;
    }
    if (PortController* port = m_port.Get()) m_npcTargetTransform = port->NPCTransform();
}

engine::Transform* Ship::LastTransform() const {
    const PortController* port = m_port.Get();
    engine::Transform* stand = port ? port->NPCTransform() : nullptr;
    return stand ? stand : Stack::LastTransform();
}

void Ship::SetState(sakanova::ShipState state) {
    ShipState = state;
    if (state == sakanova::ShipState::PortStay) {
        m_ui.shown = true;
        m_ui.free = m_free;
        m_ui.gauge = 0;
        m_enterTime = 0;
    } else if (state == sakanova::ShipState::PortOut) {
        m_ui = Indicator{};
    }
    ShowIndicator();
}

void Ship::OnTriggerEnter(engine::TriggerBody* body) {
    auto* player = body ? body->GetComponent<PlayerController>() : nullptr;
    if (!player) return;
    // Bodies are counted because the boss may have several in the zone: with two inside, the first
    // exit leaves 1 and the stay goes on, the second leaves 0 and ends it.
    ++m_playerBodies;
    m_player = player;
    m_onEnter = true;
    m_enterTime = 0;
    ResetGauge();
}

void Ship::OnTriggerExit(engine::TriggerBody* body) {
    auto* player = body ? body->GetComponent<PlayerController>() : nullptr;
    if (!player || m_playerBodies <= 0) return;
    if (--m_playerBodies > 0) return;
    m_onEnter = false;
    ResetGauge();
}

void Ship::Update() {
    UpdateStay();
    ShowIndicator();
}

void Ship::ShowIndicator() {
    UIIndicatorController::ShowShip(transform(), m_ui.shown, m_ui.free, m_ui.gauge);
}

void Ship::UpdateStay() {
    if (ShipState != sakanova::ShipState::PortStay || !m_tuna.Get() || m_ads || !m_onEnter) return;
    VariableManager* v = VariableManager::instance();
    m_enterTime += engine::FrameTime::Delta();
    if (m_enterTime <= v->ShipInteractionTime) {
        StackFeedback::LightTick();
        // With an interaction time of 2 s, 0.5 s in the zone fills the gauge to 0.25. A time of
        // zero shows it full instead of dividing by zero.
        m_ui.gauge = v->ShipInteractionTime > 0 ? m_enterTime / v->ShipInteractionTime : 1.0f;
        return;
    }
    if (m_free) {
        HandOver();
        m_onEnter = false;
        return;
    }
    // Set before the video is requested, so later frames stop at the check above and do not
    // request another.
    m_ads = true;
    // The callback may run after the ship is gone, so it holds a reference it can test, not a bare
    // pointer.
    engine::ObjectRef<Ship> self(this);
    AdsManager::instance()->ShowReward(RewardVideo::TunaGet, [self](bool rewarded) {
        Ship* ship = self.Get();
        if (!ship) return;
        if (!rewarded)
            ship->m_enterTime = 0;
        else if (ship->HandOver())
            ++PlayStats::Current().videoTunas;
        ship->m_ads = false;
        ship->m_onEnter = false;  // the boss steps out and back in to try again
        ship->ResetGauge();
    });
}

bool Ship::HandOver() {
    PickupObject* tuna = m_tuna.Get();
    PlayerController* player = m_player.Get();
    auto* carried = player ? dynamic_cast<PlayerStack*>(player->Stack()) : nullptr;
    if (!tuna || !carried) return false;
    // The tuna leaves this pile before it joins the boss's, so the two never list it together.
    std::erase(stackList, tuna);
    carried->AddStackForce(tuna, false);
    tuna->SetFly(FlyPreset::HandOver());
    m_tuna = nullptr;
    SetState(sakanova::ShipState::PortOut);
    return true;
}

}  // namespace sakanova
