#pragma once
// An axis of a pile's own transform, for laying out grids of items (layers, columns, rows).
#include <cstdint>

#include "engine/math/MathTypes.h"
#include "engine/meta/EnumNames.h"
#include "engine/scene/Transform.h"

namespace sakanova {

#define SAKANOVA_DIRECTIONS(X) \
    X(Left, 0)                 \
    X(Right, 1)                \
    X(Up, 2)                   \
    X(Down, 3)                 \
    X(Forward, 4)              \
    X(Backward, 5)

SAKANOVA_ENUM(Direction, int32_t, SAKANOVA_DIRECTIONS);

// The world direction of `d` on `t`'s axes.
inline engine::Vec3 AxisOf(const engine::Transform& t, Direction d) {
    switch (d) {
        case Direction::Left:
            return -t.right();
        case Direction::Right:
            return t.right();
        case Direction::Up:
            return t.up();
        case Direction::Down:
            return -t.up();
        case Direction::Forward:
            return t.forward();
        case Direction::Backward:
            return -t.forward();
    }
    return engine::Vec3(0);
}

}  // namespace sakanova
