#include "engine/nav/NavSurface.h"

#include "engine/nav/NavShapeRegistry.h"

namespace sakanova::engine {

SAKANOVA_REGISTER_COMPONENT(NavSurface)

NavSurface::NavSurface() {
    NavShapeRegistry<NavSurface>::Add(this);
}
NavSurface::~NavSurface() {
    NavShapeRegistry<NavSurface>::Remove(this);
}

}  // namespace sakanova::engine
