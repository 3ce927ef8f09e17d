#include "game/stations/Sushibar_Conveyor.h"

#include "game/stations/Sushibar_ConveyorBelt.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Sushibar_Conveyor)

void Sushibar_Conveyor::Reflect(engine::FieldTable<Sushibar_Conveyor>& t) {
    t.Inherit<Sushibar>();
    t.Field("m_leftBar", &Sushibar_Conveyor::m_leftBar);
    t.Field("m_centerBar", &Sushibar_Conveyor::m_centerBar);
    t.Field("m_rightBar", &Sushibar_Conveyor::m_rightBar);
    t.Field("m_sushibarRail", &Sushibar_Conveyor::m_sushibarRail);
}

}  // namespace sakanova
