#pragma once
// A VIP guest: walks in along a staff route to the restaurant's VIP seat and waits there
// with a money offer. The boss standing by the guest for the interaction time is offered a
// rewarded video; when it is watched the offer is paid and the guest leaves. A guest nobody
// attends to leaves when its waiting time runs out. One guest at a time; the next is timed
// once this one has walked out.
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/ObjectRef.h"
#include "game/characters/CustomerState.h"
#include "game/characters/HumanController.h"

namespace sakanova::engine {
class NavAgent;
class TriggerBody;
}  // namespace sakanova::engine

namespace sakanova {

class CustomerSeat;

class VIPController : public HumanController {
    SAKANOVA_COMPONENT(VIPController)
  public:
    // What the guest's indicator shows while it waits.
    struct Indicator {
        bool shown = false;
        int money = 0;
        float waitGauge = 0;         // waited over the waiting time, [0, 1]
        float interactionGauge = 0;  // the boss's time by the guest over the interaction time
    };

    // ---- editor values ----
    engine::ObjectRef<engine::NavAgent> m_ai;
    std::vector<engine::ObjectRef<engine::GameObject>> m_items;  // props shown while waiting

    // ---- state ----
    int m_vipMoney = 0;
    float m_waitTime = 0;
    bool m_playerEnter = false;
    float m_enterTime = 0;
    bool m_ads = false;
    engine::Vec3 m_targetPosition{0};
    engine::ObjectRef<CustomerSeat> m_curTargetSeat;
    engine::ObjectRef<CustomerSeat> m_curSeat;
    sakanova::CustomerState CustomerState = sakanova::CustomerState::Visit;

    void Awake() override;
    void Initialize() override;
    void SetSeatTarget(CustomerSeat* seat);
    void SetMove();
    void SetState(sakanova::CharacterState state) override;
    void SetSpeed(float boostSpeed) override;
    void SetItem(bool active);
    // Walks out to the start of a staff route, ignoring the boss from now on.
    void Leave();
    const Indicator& UI() const { return m_ui; }

    void Update() override;
    void OnTriggerEnter(engine::TriggerBody* body) override;
    void OnTriggerExit(engine::TriggerBody* body) override;

    static void Reflect(engine::FieldTable<VIPController>& t);

  private:
    void Arrive();
    void SitDown(CustomerSeat* seat);
    void Wait(float dt);
    void VideoFinished(bool rewarded);
    // The boss is by the guest and the guest attends to him.
    void PlayerArrived();
    bool Arrived() const;
    // The indicator over the guest shows what m_ui says.
    void ShowIndicator();
    Indicator m_ui;
    int m_playerBodies = 0;  // the boss's bodies inside the guest's zone, whatever its state
};

}  // namespace sakanova
