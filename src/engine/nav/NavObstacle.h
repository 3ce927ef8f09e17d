#pragma once
// Marks something figures walk around (a wall, a counter, a table, a pillar) for the stage's
// navmesh: a box or an upright cylinder in the object's local space. Its whole footprint is
// blocked, however low it is; only active, enabled obstacles count when the navmesh is built.
#include <array>
#include <cstdint>
#include <utility>

#include "engine/math/MathTypes.h"
#include "engine/meta/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/scene/ReflectDecl.h"

namespace sakanova::engine {

enum class NavObstacleShape : int32_t { Box = 0, Cylinder = 1 };

template <>
struct EnumNames<NavObstacleShape> {
    static constexpr std::array<std::pair<const char*, NavObstacleShape>, 2> Entries() {
        return {{{"Box", NavObstacleShape::Box}, {"Cylinder", NavObstacleShape::Cylinder}}};
    }
};

class NavObstacle : public Component {
    SAKANOVA_COMPONENT(NavObstacle)
  public:
    NavObstacle();
    ~NavObstacle() override;
    NavObstacle(const NavObstacle&) = delete;
    NavObstacle& operator=(const NavObstacle&) = delete;

    NavObstacleShape shape = NavObstacleShape::Box;
    Vec3 center{0, 0.5f, 0};  // local centre of the box, or of the cylinder's axis
    Vec3 size{1, 1, 1};       // box: full extents in local units
    float radius = 0.5f;      // cylinder, local units
    float height = 1.0f;      // cylinder, local units

    static void Reflect(FieldTable<NavObstacle>& t);
};

}  // namespace sakanova::engine
