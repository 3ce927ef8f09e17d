/*
 * Searches enterObjectList from the front for an empty slot. This class only reads the list; a
 * derived zone has to fill it.
 */
#include "game/stations/Sushibar_ChefChecker.h"

#include "engine/scene/Reflect.h"
#include "game/stations/Sushibar_FoodObject.h"

namespace sakanova {

void Sushibar_ChefChecker::Reflect(engine::FieldTable<Sushibar_ChefChecker>& t) {
    (void)t;
}

SAKANOVA_REGISTER_COMPONENT(Sushibar_ChefChecker)

Sushibar_FoodObject* Sushibar_ChefChecker::GetRailBlank() const {
    for (Sushibar_FoodObject* slot : enterObjectList)
        if (slot && slot->IsEmpty()) return slot;
    return nullptr;
}

}  // namespace sakanova
