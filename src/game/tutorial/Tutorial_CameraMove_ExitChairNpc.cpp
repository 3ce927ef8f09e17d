#include "game/tutorial/Tutorial_CameraMove_ExitChairNpc.h"

#include "game/seating/ChairSeat.h"
#include "game/stations/Sushibar.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_CameraMove_ExitChairNpc)

void Tutorial_CameraMove_ExitChairNpc::Reflect(engine::FieldTable<Tutorial_CameraMove_ExitChairNpc>& t) {
    t.Inherit<Tutorial>();
    t.Field("m_sushibar", &Tutorial_CameraMove_ExitChairNpc::m_sushibar);
}

}  // namespace sakanova
