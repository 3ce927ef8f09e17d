#pragma once
// The tuna ship: a one-item pile that sails into the port and hands its tuna to the boss.
//
// At the pier the boss stands in the ship's zone for the interaction time; the first ship
// after the port opens hands the tuna over at once, later ones after a rewarded video. Only
// the boss counts: a worker or a customer passing the pier starts nothing.
#include "engine/scene/ObjectRef.h"
#include "game/stacks/PickupObject.h"
#include "game/stacks/Stack.h"
#include "game/travel/ShipState.h"

namespace sakanova {

class PortController;
class PlayerController;

class Ship : public Stack {
    SAKANOVA_COMPONENT(Ship)
  public:
    // What the ship's indicator over the pier shows while the ship waits there.
    struct Indicator {
        bool shown = false;
        bool free = false;  // the free variant; else the video variant
        float gauge = 0;    // the boss's time in the zone over the interaction time, [0, 1]
    };

    // ---- state ----
    bool m_onEnter = false;  // the boss stands in the zone (and has not used this stay yet)
    bool m_free = false;     // this ship's tuna needs no video
    bool m_ads = false;      // a video is being shown
    float m_enterTime = 0;
    engine::ObjectRef<PickupObject> m_tuna;
    float MoveLength = 0;  // path length sailed
    sakanova::ShipState ShipState = sakanova::ShipState::None;
    engine::ObjectRef<sakanova::PortController> m_port;

    using Stack::Initialize;  // the pile's own start stays callable
    // A new round: a fresh tuna of every slice on board; `free` spares the video.
    void Initialize(bool free);
    void SetState(sakanova::ShipState state);
    const Indicator& UI() const { return m_ui; }

    bool Max() const override { return m_tuna.Get() != nullptr; }
    int RemainCount() const override { return Max() ? 0 : 1; }
    engine::Transform* LastTransform() const override;

    void Update() override;
    void OnTriggerEnter(engine::TriggerBody* body) override;
    void OnTriggerExit(engine::TriggerBody* body) override;

    static void Reflect(engine::FieldTable<Ship>& t);

  private:
    // The tuna flies to the boss, past his carry limit, and the ship sails out; false when
    // there is no tuna or no boss to take it.
    bool HandOver();
    // The boss's time on the pier, and the handing over once it is up.
    void UpdateStay();
    // The indicator over the ship shows what m_ui says.
    void ShowIndicator();
    void ResetGauge() { m_ui.gauge = 0; }
    Indicator m_ui;
    int m_playerBodies = 0;  // the boss's bodies inside the zone
    engine::ObjectRef<PlayerController> m_player;
};

}  // namespace sakanova
