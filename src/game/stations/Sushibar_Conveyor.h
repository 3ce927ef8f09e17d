#pragma once
// The conveyor bar: a counter of three pieces around a belt that lengthens with the level.
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"
#include "game/stations/Sushibar.h"

namespace sakanova {

class Sushibar_ConveyorBelt;

class Sushibar_Conveyor : public Sushibar {
    SAKANOVA_COMPONENT(Sushibar_Conveyor)
  public:
    engine::ObjectRef<engine::Transform> m_leftBar;
    engine::ObjectRef<engine::Transform> m_centerBar;
    engine::ObjectRef<engine::Transform> m_rightBar;
    engine::ObjectRef<Sushibar_ConveyorBelt> m_sushibarRail;

    static void Reflect(engine::FieldTable<Sushibar_Conveyor>& t);
};

}  // namespace sakanova
