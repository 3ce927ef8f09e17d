#pragma once
// How an object looks to the desktop renderer: one simple solid shape with a colour. The
// game never draws; it only describes. Items, stations, walls and figures are built from these.
#include <array>
#include <cstdint>
#include <utility>

#include "engine/math/MathTypes.h"
#include "engine/meta/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/scene/ReflectDecl.h"

namespace sakanova::engine {

enum class Shape : int32_t { Box = 0, Cylinder = 1, Sphere = 2, Capsule = 3, Cone = 4, Quad = 5 };

template <>
struct EnumNames<Shape> {
    static constexpr std::array<std::pair<const char*, Shape>, 6> Entries() {
        return {{{"Box", Shape::Box},
                 {"Cylinder", Shape::Cylinder},
                 {"Sphere", Shape::Sphere},
                 {"Capsule", Shape::Capsule},
                 {"Cone", Shape::Cone},
                 {"Quad", Shape::Quad}}};
    }
};

class ShapeRenderer : public Component {
    SAKANOVA_COMPONENT(ShapeRenderer)
  public:
    Shape shape = Shape::Box;
    Vec4 color{1, 1, 1, 1};
    Vec3 size{1, 1, 1};    // full extents in local units, scaled by the transform
    Vec3 offset{0, 0, 0};  // centre relative to the object's origin
    bool visible = true;
    bool castShadows = true;  // runtime switch (the developer panel); not a template field

    static void Reflect(FieldTable<ShapeRenderer>& t);
};

}  // namespace sakanova::engine
