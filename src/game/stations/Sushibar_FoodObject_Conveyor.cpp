/*
 * Resets a belt slot to empty, stores the callback that places it after each move, and puts it on
 * the layer for blank slots.
 */
#include "game/stations/Sushibar_FoodObject_Conveyor.h"

#include "engine/scene/Reflect.h"

namespace sakanova {

void Sushibar_FoodObject_Conveyor::Reflect(engine::FieldTable<Sushibar_FoodObject_Conveyor>& t) {
    t.Inherit<Sushibar_FoodObject>();
}

SAKANOVA_REGISTER_COMPONENT(Sushibar_FoodObject_Conveyor)

void Sushibar_FoodObject_Conveyor::Initialize(MoveAction moveAction) {
    Sushibar_FoodObject::Initialize();
    m_moveAction = std::move(moveAction);
    SetRailLayer(false);
}

}  // namespace sakanova
