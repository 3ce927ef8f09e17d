#include "game/travel/Travel.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Travel)

}  // namespace sakanova
