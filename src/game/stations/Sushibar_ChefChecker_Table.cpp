#include "game/stations/Sushibar_ChefChecker_Table.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Sushibar_ChefChecker_Table)

}  // namespace sakanova
