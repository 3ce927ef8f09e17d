#include "game/seating/ChairSeat_Buffet.h"

#include "engine/scene/Reflect.h"

namespace sakanova {

void ChairSeat_Buffet::Reflect(engine::FieldTable<ChairSeat_Buffet>& t) {
    t.Inherit<ChairSeat>();
}

SAKANOVA_REGISTER_COMPONENT(ChairSeat_Buffet)

}  // namespace sakanova
