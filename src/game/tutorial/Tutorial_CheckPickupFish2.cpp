/*
 * Passes at once when the player's stack holds something; otherwise the base class takes a hidden
 * arrow for the pile and waits for the first item to be taken from it.
 */
#include "game/tutorial/Tutorial_CheckPickupFish2.h"

#include "engine/scene/Reflect.h"
#include "game/characters/PlayerController.h"
#include "game/stacks/Stack.h"
#include "game/stage/Stage.h"
#include "game/tutorial/GuideContext.h"
#include "game/tutorial/GuideRegistry.h"

namespace sakanova {

void Tutorial_CheckPickupFish2::Reflect(engine::FieldTable<Tutorial_CheckPickupFish2>& t) {
    t.Inherit<Tutorial_GuideArrow_StackPullFishing>();
}

SAKANOVA_REGISTER_COMPONENT(Tutorial_CheckPickupFish2)
SAKANOVA_REGISTER_GUIDE(GuideType::T_CheckPickupFish2, [](const GuideContext& g) -> Tutorial* {
    auto* c = g.script->AddComponent<Tutorial_CheckPickupFish2>();
    c->Set(g.TargetPile(false));
    return c;
})

// Fish already in hand: nothing to show.
void Tutorial_CheckPickupFish2::Execute() {
    Stage* stage = OwnerStage();
    PlayerController* boss = stage ? stage->PlayerController() : nullptr;
    const Stack* carried = boss ? boss->Stack() : nullptr;
    // The pile's own count is deliberately left out of this test: items lying there are what the
    // base class shows its arrow for.
    if (carried && carried->StackCount() > 0) {
        Success();
        return;
    }
    Tutorial_GuideArrow_StackPullFishing::Execute();
}

}  // namespace sakanova
