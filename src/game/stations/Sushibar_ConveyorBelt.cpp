#include "game/stations/Sushibar_ConveyorBelt.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Sushibar_ConveyorBelt)

}  // namespace sakanova
