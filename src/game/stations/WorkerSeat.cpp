#include "game/stations/WorkerSeat.h"

#include "game/characters/HumanController.h"
#include "game/stacks/ObjectStack.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(WorkerSeat)

void WorkerSeat::Reflect(engine::FieldTable<WorkerSeat>& t) {
    t.Field("m_fixSeat", &WorkerSeat::m_fixSeat);
    t.Field("m_objectStack", &WorkerSeat::m_objectStack);
    t.Field("workerTransform", &WorkerSeat::workerTransform);
    t.Field("npcTransform", &WorkerSeat::npcTransform);
    t.Field("guideTargetTransform", &WorkerSeat::guideTargetTransform);
}

sakanova::ObjectStack* WorkerSeat::ObjectStack() const {
    return m_objectStack.Get();
}

int WorkerSeat::StackCount() const {
    const sakanova::ObjectStack* s = m_objectStack.Get();
    return s ? s->StackCount() : 0;
}

}  // namespace sakanova
