#include "game/stations/Farm_Branch.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Farm_Branch)

}  // namespace sakanova
