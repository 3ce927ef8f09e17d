#include "game/tutorial/Tutorial_CheckPickupFish.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_CheckPickupFish)

}  // namespace sakanova
