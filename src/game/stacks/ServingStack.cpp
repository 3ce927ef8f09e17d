/*
 * Limits a server's pile by the serving carry upgrade and closes it once he is dismissed.
 */
#include "game/stacks/ServingStack.h"

#include "engine/scene/Reflect.h"
#include "game/characters/ServingWorkerController.h"
#include "game/stacks/CarryCapacity.h"

namespace sakanova {

void ServingStack::Reflect(engine::FieldTable<ServingStack>& t) {
    t.Inherit<JiggleStack>();
    t.Field("m_servingWorker", &ServingStack::m_servingWorker);
}

SAKANOVA_REGISTER_COMPONENT(ServingStack)

int ServingStack::Capacity() const {
    return CarryCapacity::Capacity(WorkerUpgradeType::ServingCarryUp,
                                   ServingWorkerController::ServingCarryLv);
}

bool ServingStack::Max() const {
    ServingWorkerController* worker = m_servingWorker.Get();
    // A dismissed worker counts as full even with empty hands, so AddStack gives him nothing more.
    // With no worker set, only the capacity decides.
    if (worker && worker->EmployState == EmployState::Fire) return true;
    return StackCount() >= Capacity();
}

// A refused item is left untouched and the caller is not told.
void ServingStack::AddStack(PickupObject* item, bool direct) {
    if (!item || Max()) return;
    AddToChain(item, direct);
}

}  // namespace sakanova
