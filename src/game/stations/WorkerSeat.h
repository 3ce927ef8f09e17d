#pragma once
// A work place one figure at a time occupies — the boss or a hired worker. Fishing seats,
// chef seats and the counter's till derive from it.
//
// Figures standing in the seat's zone queue in the order they came. The first one takes the
// seat once it has stood still for InteractionTime (a busy figure — already working — takes
// it at once). The boss stands up by pushing the stick past InteractionOutMagnitude and goes
// to the back of the queue; standing still next to a hired worker for StealWorkerSeatTime he
// sends the worker away and takes over.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ReflectDecl.h"
#include "engine/scene/Transform.h"
#include "game/core/BuffType.h"
#include "game/core/CharacterType.h"
#include "game/core/ObjectInteractionStayState.h"

namespace sakanova {

class ObjectStack;
class HumanController;
class Effect;

class WorkerSeat : public engine::Component {
    SAKANOVA_COMPONENT(WorkerSeat)
  public:
    // ---- editor values ----
    bool m_fixSeat = false;  // only the hired worker bound to it may use it
    engine::ObjectRef<sakanova::ObjectStack> m_objectStack;
    engine::ObjectRef<engine::Transform> workerTransform;       // the working spot
    engine::ObjectRef<engine::Transform> npcTransform;          // where a hired worker walks to
    engine::ObjectRef<engine::Transform> guideTargetTransform;  // the tutorial arrow's target

    // ---- state ----
    float m_speed = 1;
    float m_time = 0;
    std::vector<engine::ObjectRef<HumanController>> enterHumanList;
    ObjectInteractionStayState state = ObjectInteractionStayState::Exit;
    engine::ObjectRef<HumanController> Worker;
    engine::ObjectRef<Effect> m_sleepEffect;  // the sleep bubble while the station cannot go on
    // The hired worker a reserved seat belongs to (set by hiring).
    engine::ObjectRef<HumanController> m_fixWorker;
    // The marker pulses while someone is taking the seat.
    bool m_seatTweenPlaying = false;
    // The boss's interaction gauge as this seat last set it: its fill in [0, 1], or −1 hidden.
    // The seat also fills the interface's one gauge (`UIInteraction`), which is drawn over the boss.
    float m_gauge = -1;

    sakanova::ObjectStack* ObjectStack() const;
    int StackCount() const;
    ObjectInteractionStayState State() const { return state; }
    engine::Transform* WorkerTransform() const { return workerTransform.Get(); }
    engine::Transform* NPCTransform() const { return npcTransform.Get(); }
    engine::Transform* GuideTargetTransform() const { return guideTargetTransform.Get(); }
    // The seat is worked by the boss.
    bool IsPlayerWorker() const;
    float Gauge() const { return m_gauge; }

    // Called once by the stage (or the bar section that owns the seat) when it is built.
    virtual void Initialize() {}
    // Sends the current worker away (the boss taking over, a dismissed worker).
    virtual void LeaveWorkerSeat();

    void OnTriggerEnter(engine::TriggerBody* body) override;
    void OnTriggerExit(engine::TriggerBody* body) override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    // A figure walked into or out of the zone (the zone notices come here).
    void Enter(HumanController* human);
    void Exit(HumanController* human);

    static void Reflect(engine::FieldTable<WorkerSeat>& t);

  protected:
    // The seated worker wears the station's look; a hired one is counted at its post in the save.
    void DressSeatedWorker(CharacterType kind);
    // The leaving worker: the boss gets his own look back and his gauge hides; a hired one is
    // uncounted.
    void UndressLeavingWorker(HumanController* worker, bool player, CharacterType kind);
    // The sleep bubble over the seated worker's head while the station cannot go on.
    void ShowSleep();
    void RemoveSleep();
    // The worker has just taken the seat: it goes to the working spot and the seat hears its
    // animation events.
    virtual void InteractionStay();
    // The worker leaves: it stands and goes to the back of the queue.
    virtual void InteractionStayOut();
    // An animation event of the seated worker.
    virtual void AnimatorReceive(const std::string& eventName) { (void)eventName; }
    virtual void BuffReceiver(BuffType buffType, float value);
    // Who takes the seat next, from the queue.
    void Refresh();
    void ShowGauge(float fill);
    void HideGauge();

  private:
    bool Accepts(HumanController* human) const;
    void TakeSeat();
    void StandUp();
    void Listen(HumanController* human);
    void StopListening();
    void Prune();

    engine::ObjectRef<engine::Animator> m_listening;
    int m_listener = 0;
};

}  // namespace sakanova
