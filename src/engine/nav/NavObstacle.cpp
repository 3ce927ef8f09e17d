/*
 * Names the obstacle's fields for reflection, registers the component type, and keeps each
 * obstacle in NavShapeRegistry while it lives, so NavMeshBuilder::Gather can find it.
 */
#include "engine/nav/NavObstacle.h"

#include "engine/nav/NavShapeRegistry.h"
#include "engine/scene/Reflect.h"

namespace sakanova::engine {

void NavObstacle::Reflect(FieldTable<NavObstacle>& t) {
    t.Field("shape", &NavObstacle::shape);
    t.Field("center", &NavObstacle::center);
    t.Field("size", &NavObstacle::size);
    t.Field("radius", &NavObstacle::radius);
    t.Field("height", &NavObstacle::height);
}

SAKANOVA_REGISTER_COMPONENT(NavObstacle)

NavObstacle::NavObstacle() {
    NavShapeRegistry<NavObstacle>::Add(this);
}
NavObstacle::~NavObstacle() {
    // The registry holds plain pointers, so one left behind would dangle.
    NavShapeRegistry<NavObstacle>::Remove(this);
}

}  // namespace sakanova::engine
