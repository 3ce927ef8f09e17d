#include "game/stations/Sushibar_FoodObject_Conveyor.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Sushibar_FoodObject_Conveyor)

void Sushibar_FoodObject_Conveyor::Initialize(MoveAction moveAction) {
    Sushibar_FoodObject::Initialize();
    m_moveAction = std::move(moveAction);
    SetRailLayer(false);
}

}  // namespace sakanova
