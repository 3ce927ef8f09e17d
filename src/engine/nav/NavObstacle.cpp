#include "engine/nav/NavObstacle.h"

namespace sakanova::engine {

SAKANOVA_REGISTER_COMPONENT(NavObstacle)

}  // namespace sakanova::engine
