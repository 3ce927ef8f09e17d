/*
 * Runs the inherited hand-over and then takes one fish off the seat's saved catch.
 */
#include "game/stacks/FishObjectStack.h"

#include "engine/scene/Reflect.h"
#include "game/save/UserDataManager.h"
#include "game/stations/FishingSeat.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(FishObjectStack)

void FishObjectStack::Reflect(engine::FieldTable<FishObjectStack>& t) {
    t.Inherit<IngredientsObjectStack>();
    t.Field("m_parentSeat", &FishObjectStack::m_parentSeat);
}

void FishObjectStack::Pickup(PickupObject* item, WorkerController* worker) {
    // Repeats the base check because the base returns silently: without it the saved count would
    // drop although no fish moved.
    if (!item || !worker) return;
    ObjectStack::Pickup(item, worker);
    FishingSeat* seat = m_parentSeat.Get();
    UserDataManager* user = UserDataManager::TryInstance();
    if (seat && user) user->RemoveFishingObject(seat->No());
}

}  // namespace sakanova
