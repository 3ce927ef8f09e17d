#include "game/tutorial/Tutorial_CheckPickupFish2.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_CheckPickupFish2)

}  // namespace sakanova
