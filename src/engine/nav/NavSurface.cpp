#include "engine/nav/NavSurface.h"

namespace sakanova::engine {

SAKANOVA_REGISTER_COMPONENT(NavSurface)

}  // namespace sakanova::engine
