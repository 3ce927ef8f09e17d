#include "game/stations/ChefSeat.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(ChefSeat)

}  // namespace sakanova
