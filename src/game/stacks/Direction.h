#pragma once
// An axis of a pile's own transform, for laying out grids of items (layers, columns, rows).
#include <array>
#include <cstdint>
#include <utility>

#include "engine/math/MathTypes.h"
#include "engine/meta/EnumNames.h"
#include "engine/scene/Transform.h"

namespace sakanova {

enum class Direction : int32_t { Left = 0, Right = 1, Up = 2, Down = 3, Forward = 4, Backward = 5 };

template <>
struct engine::EnumNames<Direction> {
    using T = Direction;
    static constexpr std::array<std::pair<const char*, T>, 6> Entries() {
        return {{{"Left", T::Left},
                 {"Right", T::Right},
                 {"Up", T::Up},
                 {"Down", T::Down},
                 {"Forward", T::Forward},
                 {"Backward", T::Backward}}};
    }
};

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
