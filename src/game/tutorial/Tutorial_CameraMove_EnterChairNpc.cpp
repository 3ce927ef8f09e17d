#include "game/tutorial/Tutorial_CameraMove_EnterChairNpc.h"

#include "game/seating/ChairSeat.h"
#include "game/stations/Sushibar.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_CameraMove_EnterChairNpc)

void Tutorial_CameraMove_EnterChairNpc::Reflect(engine::FieldTable<Tutorial_CameraMove_EnterChairNpc>& t) {
    t.Inherit<Tutorial>();
    t.Field("m_sushibar", &Tutorial_CameraMove_EnterChairNpc::m_sushibar);
}

}  // namespace sakanova
