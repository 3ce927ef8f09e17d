#pragma once
// Marks walkable floor for the stage's navmesh: the top of a box, or a flat rectangle, in the
// object's local space. Only active, enabled surfaces count when the navmesh is built; a stage
// rebuilds it when an area opens.
#include <array>
#include <cstdint>
#include <utility>

#include "engine/math/MathTypes.h"
#include "engine/meta/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/scene/ReflectDecl.h"

namespace sakanova::engine {

enum class NavSurfaceShape : int32_t { Box = 0, Quad = 1 };

template <>
struct EnumNames<NavSurfaceShape> {
    static constexpr std::array<std::pair<const char*, NavSurfaceShape>, 2> Entries() {
        return {{{"Box", NavSurfaceShape::Box}, {"Quad", NavSurfaceShape::Quad}}};
    }
};

class NavSurface : public Component {
    SAKANOVA_COMPONENT(NavSurface)
  public:
    NavSurface();
    ~NavSurface() override;
    NavSurface(const NavSurface&) = delete;
    NavSurface& operator=(const NavSurface&) = delete;

    NavSurfaceShape shape = NavSurfaceShape::Box;
    Vec3 center{0, 0, 0};  // local; a quad lies at height center.y
    Vec3 size{1, 0, 1};    // full extents in local units; a quad uses x and z

    static void Reflect(FieldTable<NavSurface>& t);
};

}  // namespace sakanova::engine
