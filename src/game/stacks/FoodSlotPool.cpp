/*
 * Recycles food slots by parking them under an inactive holder object. Take moves out the holder's
 * last child and spawns from the template when no idle slot can be used; Return strips a slot of
 * its dishes, resets it and parks it again. No pointer to the holder is kept: Holder finds it by
 * name from the owner's place in the scene, so owners under one stage share one pool.
 */
#include "game/stacks/FoodSlotPool.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/TemplateSpawner.h"
#include "game/core/VariableManager.h"
#include "game/stacks/PickupObjectManager.h"
#include "game/stage/Stage.h"
#include "game/stations/Sushibar_FoodObject.h"

namespace sakanova {

namespace {
constexpr const char* kHolderName = "FoodSlotPool";
}  // namespace

engine::Transform* FoodSlotPool::Holder(const engine::Component* owner, bool create) {
    if (!owner || !owner->gameObject()) return nullptr;
    // Under the stage, so that idle slots are cleared with it; a pile without a stage (a
    // bench or a lone table) keeps them under its own top object.
    engine::Transform* top = nullptr;
    if (Stage* stage = Stage::Of(owner)) {
        top = stage->transform();
    } else {
        top = owner->transform();
        while (top->parent()) top = top->parent();
    }
    for (int i = 0; i < top->childCount(); ++i)
        if (engine::Transform* c = top->GetChild(i); c->gameObject()->name() == kHolderName) return c;
    if (!create) return nullptr;
    engine::GameObject* holder = owner->scene()->CreateObject(kHolderName, top);
    // The inactive holder is what hides parked slots; Return does not switch the slots off
    // themselves.
    holder->SetActive(false);
    return holder->transform();
}

Sushibar_FoodObject* FoodSlotPool::Take(const engine::Component* owner, engine::Transform* parent,
                                        std::string* error) {
    // Looks without creating, so taking from a stage that has had no returns leaves no empty
    // holder behind.
    if (engine::Transform* holder = Holder(owner, false); holder && holder->childCount() > 0) {
        engine::Transform* t = holder->GetChild(holder->childCount() - 1);
        auto* slot = t->gameObject()->GetComponent<Sushibar_FoodObject>();
        t->SetParent(parent, false);
        t->gameObject()->SetActive(true);
        if (slot) {
            slot->Initialize();
            return slot;
        }
    }
    const std::string& name = VariableManager::instance()->FoodObject;
    std::string why;
    engine::GameObject* go = TemplateSpawner::Spawn(name, parent, &why);
    auto* slot = go ? go->GetComponent<Sushibar_FoodObject>() : nullptr;
    if (!slot) {
        // A spawned object without the component is destroyed here, or it would stay under the
        // parent with nobody holding it.
        if (go) owner->scene()->DestroyImmediate(go);
        if (error) *error = why.empty() ? "no Sushibar_FoodObject" : why;
        return nullptr;
    }
    slot->Initialize();
    return slot;
}

void FoodSlotPool::Return(Sushibar_FoodObject* slot) {
    if (!slot) return;
    // Found from the slot's own place in the scene, so this has to come before the slot is moved.
    engine::Transform* holder = Holder(slot, true);
    if (!holder) return;
    // A dish still on it (a tray dropped with the customer) goes back to the item pool.
    if (PickupObjectManager* items = PickupObjectManager::TryInstance())
        for (PickupObject* item : slot->m_pickupObjects)
            if (item) items->ReturnPickupObject(item, true);
    // The dishes now belong to the item pool; a pointer left here would reach the slot's next
    // user.
    slot->m_pickupObjects.clear();
    slot->Initialize();
    slot->SetRailLayer(false);
    slot->transform()->SetParent(holder, false);
}

int FoodSlotPool::IdleCount(const engine::Component* owner) {
    engine::Transform* holder = Holder(owner, false);
    return holder ? holder->childCount() : 0;
}

}  // namespace sakanova
