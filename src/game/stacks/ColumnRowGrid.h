#pragma once
// The column-row grid of the floor piles: slot n of a pile whose layers hold columns × rows
// slots lies `layer` steps up the layer axis, `column` steps along the column axis and `row`
// steps along the row axis from the pile's base. Money piles and buffet counters use it.
#include <algorithm>

#include "engine/math/MathTypes.h"
#include "engine/math/Range.h"
#include "engine/scene/Transform.h"
#include "game/stacks/Direction.h"

namespace sakanova {

struct ColumnRowGrid {
    Direction layerAxis = Direction::Up;
    float layerSpacing = 0.2f;
    Direction columnAxis = Direction::Right;
    float columnSpacing = 0.75f;
    Direction rowAxis = Direction::Forward;
    float rowSpacing = 0.35f;
    engine::IntRange columnsRows{1, 1};

    // World position of slot `n` above `base`.
    engine::Vec3 Point(const engine::Transform& base, int n) const {
        int columns = std::max(1, columnsRows.x), rows = std::max(1, columnsRows.y);
        int per = columns * rows;
        int layer = n / per, r = n % per, column = r % columns, row = r / columns;
        return base.position() + AxisOf(base, layerAxis) * (layerSpacing * static_cast<float>(layer)) +
               AxisOf(base, columnAxis) * (columnSpacing * static_cast<float>(column)) +
               AxisOf(base, rowAxis) * (rowSpacing * static_cast<float>(row));
    }
};

}  // namespace sakanova
