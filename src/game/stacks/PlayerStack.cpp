/*
 * Adds items to the boss's chain with a haptic tick, either within his carry limit or past it.
 */
#include "game/stacks/PlayerStack.h"

#include "engine/scene/Reflect.h"
#include "game/characters/PlayerController.h"
#include "game/stacks/CarryCapacity.h"
#include "game/stacks/StackFeedback.h"

namespace sakanova {

void PlayerStack::Reflect(engine::FieldTable<PlayerStack>& t) {
    t.Inherit<JiggleStack>();
}

SAKANOVA_REGISTER_COMPONENT(PlayerStack)

int PlayerStack::Capacity() const {
    return CarryCapacity::Capacity(WorkerUpgradeType::PlayerCarryUp, PlayerController::PlayerCarryLv);
}

// A refused item gets no tick and no report, so callers that must know ask Max() first.
void PlayerStack::AddStack(PickupObject* item, bool direct) {
    if (!item || Max()) return;
    AddToChain(item, direct);
    StackFeedback::LightTick();
}

// May leave RemainCount() negative: 4 items at a capacity of 3 give −1.
void PlayerStack::AddStackForce(PickupObject* item, bool direct) {
    if (!item) return;
    AddToChain(item, direct);
    StackFeedback::LightTick();
}

}  // namespace sakanova
