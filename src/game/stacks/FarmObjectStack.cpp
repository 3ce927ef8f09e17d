/*
 * Keeps a list of ripe crops and hands carriers a copy in place of the crop itself. AddStack fills
 * the list, the inherited Update calls Pickup with its last entry, and Pickup ends by telling the
 * farm through m_harvestAction.
 */
#include "game/stacks/FarmObjectStack.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "game/characters/WorkerController.h"
#include "game/stacks/PickupObject.h"
#include "game/stacks/PickupObjectManager.h"

namespace sakanova {

void FarmObjectStack::Reflect(engine::FieldTable<FarmObjectStack>& t) {
    t.Inherit<IngredientsObjectStack>();
}

SAKANOVA_REGISTER_COMPONENT(FarmObjectStack)

void FarmObjectStack::AddStack(PickupObject* item, bool direct) {
    (void)direct;
    // A crop is offered once however often it is said to be ripe.
    if (item && std::find(stackList.begin(), stackList.end(), item) == stackList.end())
        stackList.push_back(item);
}

void FarmObjectStack::Pickup(PickupObject* crop, WorkerController* worker) {
    if (!crop || !worker) return;
    PickupObject* fresh = PickupObjectManager::instance()->CreatePickupObject(crop->PickupObjectType());
    if (!fresh) return;  // nothing to hand over: the crop stays ripe
    engine::Transform* from = crop->transform();
    engine::Transform* t = fresh->transform();
    // The parent comes first: a copied local scale gives the same size only under the same parent.
    t->SetParent(from->parent(), true);
    t->SetPositionAndRotation(from->position(), from->rotation());
    t->SetLocalScale(from->localScale());
    // The crop must be off the list before m_harvestAction runs, because AddStack ignores a crop
    // that is still listed.
    std::erase(stackList, crop);
    worker->AddPickupItem(fresh);
    fresh->SetFly(FlyPreset::HandOver());
    if (m_harvestAction) m_harvestAction(crop);
}

}  // namespace sakanova
