#pragma once
// A food slot riding the conveyor belt: it knows how far round the loop it has travelled and
// its neighbours on the loop; the belt places it for that distance.
#include <functional>

#include "game/stations/Sushibar_FoodObject.h"

namespace sakanova {

class Sushibar_FoodObject_Conveyor : public Sushibar_FoodObject {
    SAKANOVA_COMPONENT(Sushibar_FoodObject_Conveyor)
  public:
    using MoveAction = std::function<void(Sushibar_FoodObject_Conveyor*)>;

    float MoveLength = 0;  // distance travelled along the loop
    Sushibar_FoodObject_Conveyor* Prev = nullptr;
    Sushibar_FoodObject_Conveyor* Next = nullptr;
    float m_speed = 1;  // the boost factor
    MoveAction m_moveAction;

    using Sushibar_FoodObject::Initialize;  // the pile's own start stays callable
    // Empty, placed by `moveAction` from now on.
    void Initialize(MoveAction moveAction);
    // Rides on by `distance` (already scaled by speed) and is placed again.
    void Move(float distance) {
        MoveLength += distance;
        if (m_moveAction) m_moveAction(this);
    }

    static void Reflect(engine::FieldTable<Sushibar_FoodObject_Conveyor>& t);
};

}  // namespace sakanova
