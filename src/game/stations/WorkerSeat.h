#pragma once
// A work place one figure at a time occupies — the boss or a hired worker. Fishing seats,
// chef seats and the counter's till derive from it.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/stations/ObjectInteractionStayState.h"

namespace sakanova {

class ObjectStack;
class HumanController;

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

    sakanova::ObjectStack* ObjectStack() const;
    int StackCount() const;
    ObjectInteractionStayState State() const { return state; }
    engine::Transform* WorkerTransform() const { return workerTransform.Get(); }
    engine::Transform* NPCTransform() const { return npcTransform.Get(); }
    engine::Transform* GuideTargetTransform() const { return guideTargetTransform.Get(); }

    // Called once by the stage (or the bar section that owns the seat) when it is built.
    virtual void Initialize() {}
    // Sends the current worker away (the boss taking over, a dismissed worker).
    virtual void LeaveWorkerSeat() {}

    static void Reflect(engine::FieldTable<WorkerSeat>& t);
};

}  // namespace sakanova
