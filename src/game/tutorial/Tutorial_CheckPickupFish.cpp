#include "game/tutorial/Tutorial_CheckPickupFish.h"
#include "game/characters/HumanController.h"
#include "game/characters/PlayerController.h"
#include "game/stacks/Stack.h"
#include "game/stage/Stage.h"
#include "game/stations/WorkerSeat.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_CheckPickupFish)

// Fish already in hand or on the catch pile: the player knows how to fish, no arrow.
void Tutorial_CheckPickupFish::Execute() {
    Stage* stage = OwnerStage();
    PlayerController* boss = stage ? stage->PlayerController() : nullptr;
    const Stack* carried = boss ? boss->Stack() : nullptr;
    const WorkerSeat* seat = m_workSeat.Get();
    if ((carried && carried->StackCount() > 0) || (seat && seat->StackCount() > 0)) {
        Success();
        return;
    }
    Tutorial_GuideArrow_Seat::Execute();
}

}  // namespace sakanova
