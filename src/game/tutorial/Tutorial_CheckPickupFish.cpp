/*
 * Passes at once when the player's stack or the seat's own stack already holds something;
 * otherwise hands over to the base class, which takes the arrow and polls the seat until someone
 * works it. The early exit uses the inherited Success, which copes with no arrow having been taken
 * yet.
 */
#include "game/tutorial/Tutorial_CheckPickupFish.h"

#include "engine/scene/Reflect.h"
#include "game/characters/HumanController.h"
#include "game/characters/PlayerController.h"
#include "game/stacks/Stack.h"
#include "game/stage/Stage.h"
#include "game/stations/WorkerSeat.h"
#include "game/tutorial/GuideContext.h"
#include "game/tutorial/GuideRegistry.h"

namespace sakanova {

void Tutorial_CheckPickupFish::Reflect(engine::FieldTable<Tutorial_CheckPickupFish>& t) {
    t.Inherit<Tutorial_GuideArrow_Seat>();
}

SAKANOVA_REGISTER_COMPONENT(Tutorial_CheckPickupFish)
SAKANOVA_REGISTER_GUIDE(GuideType::T_CheckPickupFish, [](const GuideContext& g) -> Tutorial* {
    auto* c = g.script->AddComponent<Tutorial_CheckPickupFish>();
    c->Set(g.TargetComponent<WorkerSeat>());
    return c;
})

// Fish already in hand or on the catch pile: the player knows how to fish, no arrow.
void Tutorial_CheckPickupFish::Execute() {
    Stage* stage = OwnerStage();
    PlayerController* boss = stage ? stage->PlayerController() : nullptr;
    const Stack* carried = boss ? boss->Stack() : nullptr;
    const WorkerSeat* seat = m_workSeat.Get();
    // A missing stage, player or stack counts as nothing held. A missing seat also falls through,
    // and the base Execute then logs it and succeeds.
    if ((carried && carried->StackCount() > 0) || (seat && seat->StackCount() > 0)) {
        Success();
        return;
    }
    Tutorial_GuideArrow_Seat::Execute();
}

}  // namespace sakanova
