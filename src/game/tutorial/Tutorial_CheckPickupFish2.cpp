#include "game/tutorial/Tutorial_CheckPickupFish2.h"
#include "game/characters/PlayerController.h"
#include "game/stacks/Stack.h"
#include "game/stage/Stage.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_CheckPickupFish2)

// Fish already in hand: nothing to show.
void Tutorial_CheckPickupFish2::Execute() {
    Stage* stage = OwnerStage();
    PlayerController* boss = stage ? stage->PlayerController() : nullptr;
    const Stack* carried = boss ? boss->Stack() : nullptr;
    if (carried && carried->StackCount() > 0) {
        Success();
        return;
    }
    Tutorial_GuideArrow_StackPullFishing::Execute();
}

}  // namespace sakanova
