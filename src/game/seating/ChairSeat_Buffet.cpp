#include "game/seating/ChairSeat_Buffet.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(ChairSeat_Buffet)

}  // namespace sakanova
