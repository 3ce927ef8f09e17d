/*
 * Names the floor shape's fields for reflection, registers the component type, and lists each
 * surface in NavShapeRegistry from construction to destruction for NavMeshBuilder::Gather to find.
 */
#include "engine/nav/NavSurface.h"

#include "engine/nav/NavShapeRegistry.h"
#include "engine/scene/Reflect.h"

namespace sakanova::engine {

void NavSurface::Reflect(FieldTable<NavSurface>& t) {
    t.Field("shape", &NavSurface::shape);
    t.Field("center", &NavSurface::center);
    t.Field("size", &NavSurface::size);
}

SAKANOVA_REGISTER_COMPONENT(NavSurface)

NavSurface::NavSurface() {
    NavShapeRegistry<NavSurface>::Add(this);
}
NavSurface::~NavSurface() {
    NavShapeRegistry<NavSurface>::Remove(this);
}

}  // namespace sakanova::engine
