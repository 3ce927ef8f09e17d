#include "game/travel/Ship.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Ship)

}  // namespace sakanova
