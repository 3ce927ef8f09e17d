#pragma once
// The timed-action buttons of the in-game grid; the value is the button's place in the grid.
#include <cstdint>

#include "engine/meta/EnumNames.h"

namespace sakanova {

#define SAKANOVA_GRID_BUTTON_TYPES(X) \
    X(None, -1)                       \
    X(ParttimeFish, 0)                \
    X(ParttimeCook, 1)                \
    X(ParttimeServer, 2)              \
    X(Boost, 3)

SAKANOVA_ENUM(GridButtonType, int32_t, SAKANOVA_GRID_BUTTON_TYPES);

}  // namespace sakanova
