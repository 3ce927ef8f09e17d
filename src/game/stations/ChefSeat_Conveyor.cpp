#include "game/stations/ChefSeat_Conveyor.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(ChefSeat_Conveyor)

}  // namespace sakanova
