#include "game/tutorial/Tutorial_CookComplete.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_CookComplete)

}  // namespace sakanova
