/*
 * Stores raw items at a chef seat, with a limit read from one level shared by the seats, so
 * raising that level raises the limit of each pile at once. AddStack places an item through
 * ObjectStack and then adds it to the save's count for its type.
 */
#include "game/stacks/CookObjectStack.h"

#include "engine/scene/Reflect.h"
#include "game/save/UserDataManager.h"
#include "game/stacks/CarryCapacity.h"
#include "game/stacks/PickupObject.h"
#include "game/stacks/StationSound.h"
#include "game/stations/ChefSeat.h"

namespace sakanova {

void CookObjectStack::Reflect(engine::FieldTable<CookObjectStack>& t) {
    t.Inherit<ObjectStack>();
    t.Field("m_fishType", &CookObjectStack::m_fishType);
    t.Field("m_audio", &CookObjectStack::m_audio);
    t.Field("m_audioStartTime", &CookObjectStack::m_audioStartTime);
}

SAKANOVA_REGISTER_COMPONENT(CookObjectStack)

int CookObjectStack::Capacity() {
    return CarryCapacity::Capacity(WorkerUpgradeType::CookStorageUp, ChefSeat::CookStorageLv);
}

void CookObjectStack::AddStack(PickupObject* item, bool direct) {
    if (!item) return;
    ObjectStack::AddStack(item, direct);
    // Items restored from the save come in through AddStack_OnLoad instead; through here they
    // would be counted a second time.
    if (UserDataManager* user = UserDataManager::TryInstance())
        user->AddCookIngredientsCount(static_cast<int>(item->PickupObjectType()));
}

PickupObject* CookObjectStack::SelectFromCarrier(Stack& carrierPile) {
    return m_fishType == PickupObjectType::None ? carrierPile.GetFish() : carrierPile.GetFish(m_fishType);
}

void CookObjectStack::PlayDropSound() {
    StationSound::Play(m_audio);
}

}  // namespace sakanova
