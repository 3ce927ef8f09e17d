#include "engine/nav/NavObstacle.h"

#include "engine/nav/NavShapeRegistry.h"

namespace sakanova::engine {

SAKANOVA_REGISTER_COMPONENT(NavObstacle)

NavObstacle::NavObstacle() {
    NavShapeRegistry<NavObstacle>::Add(this);
}
NavObstacle::~NavObstacle() {
    NavShapeRegistry<NavObstacle>::Remove(this);
}

}  // namespace sakanova::engine
