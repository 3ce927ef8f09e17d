/*
 * Resolves an entry's Variable through the stage, and from the resulting transform finds the pile
 * that the target holds.
 */
#include "game/tutorial/GuideContext.h"

#include "game/stacks/ObjectStack.h"
#include "game/stacks/Stack.h"
#include "game/stage/Stage.h"
#include "game/stations/WorkerSeat.h"

namespace sakanova {

engine::Transform* GuideContext::Target() const {
    return stage.GetTarget(variable);
}

engine::Transform* GuideContext::TargetPile(bool seatOnly) const {
    engine::Transform* t = Target();
    if (!t) return nullptr;
    Stack* pile = nullptr;
    // A worker seat decides the result by itself: if it has no pile the answer is nullptr, and the
    // children are not searched.
    if (auto* seat = t->gameObject()->GetComponent<WorkerSeat>())
        pile = seat->ObjectStack();
    else if (!seatOnly)
        pile = t->gameObject()->GetComponentInChildren<Stack>(true);
    return pile ? pile->transform() : nullptr;
}

}  // namespace sakanova
