#include "game/seating/VIPSeat.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(VIPSeat)

}  // namespace sakanova
