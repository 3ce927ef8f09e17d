/*
 * Keeps enterObjectList in step with the belt: a slot joins at the end when it enters the zone and
 * is erased when it leaves, so the list stays in order of arrival.
 */
#include "game/stations/Sushibar_ChefChecker_Conveyor.h"

#include <algorithm>

#include "engine/physics/TriggerBody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "game/stations/Sushibar_FoodObject.h"

namespace sakanova {

void Sushibar_ChefChecker_Conveyor::Reflect(engine::FieldTable<Sushibar_ChefChecker_Conveyor>& t) {
    t.Inherit<Sushibar_ChefChecker>();
}

SAKANOVA_REGISTER_COMPONENT(Sushibar_ChefChecker_Conveyor)

namespace {
Sushibar_FoodObject* SlotOf(engine::TriggerBody* body) {
    // The body may sit on a child of the slot, so the search goes up the parents.
    return body ? body->gameObject()->GetComponentInParent<Sushibar_FoodObject>() : nullptr;
}
}  // namespace

void Sushibar_ChefChecker_Conveyor::OnTriggerEnter(engine::TriggerBody* body) {
    Sushibar_FoodObject* slot = SlotOf(body);
    // A repeated enter event adds no second entry.
    if (slot && std::find(enterObjectList.begin(), enterObjectList.end(), slot) == enterObjectList.end())
        enterObjectList.push_back(slot);
}

void Sushibar_ChefChecker_Conveyor::OnTriggerExit(engine::TriggerBody* body) {
    if (Sushibar_FoodObject* slot = SlotOf(body)) std::erase(enterObjectList, slot);
}

}  // namespace sakanova
