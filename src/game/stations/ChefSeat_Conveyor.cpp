/*
 * Registers the conveyor chef, whose reflected fields are just those of ChefSeat.
 */
#include "game/stations/ChefSeat_Conveyor.h"

#include "engine/scene/Reflect.h"

namespace sakanova {

void ChefSeat_Conveyor::Reflect(engine::FieldTable<ChefSeat_Conveyor>& t) {
    t.Inherit<ChefSeat>();
}

SAKANOVA_REGISTER_COMPONENT(ChefSeat_Conveyor)

}  // namespace sakanova
