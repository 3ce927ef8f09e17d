#include "game/stations/Farm_Radish.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Farm_Radish)

}  // namespace sakanova
