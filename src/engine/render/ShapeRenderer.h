#pragma once
// How an object looks to the desktop renderer: one simple solid shape with a colour. The
// game never draws; it only describes. Items, stations, walls and figures are built from these.
#include <cstdint>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

namespace sakanova::engine {

enum class Shape : int32_t { Box = 0, Cylinder = 1, Sphere = 2, Capsule = 3, Cone = 4, Quad = 5 };

class ShapeRenderer : public Component {
    SAKANOVA_COMPONENT(ShapeRenderer)
public:
    Shape shape = Shape::Box;
    Vec4 color{1, 1, 1, 1};
    Vec3 size{1, 1, 1};    // full extents in local units, scaled by the transform
    Vec3 offset{0, 0, 0};  // centre relative to the object's origin
    bool visible = true;
};

}  // namespace sakanova::engine
