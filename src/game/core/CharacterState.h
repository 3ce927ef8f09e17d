#pragma once
// What a figure is doing; the integer value also drives the animator's "State" parameter.
#include <cstdint>

#include "engine/meta/EnumNames.h"

namespace sakanova {

#define SAKANOVA_CHARACTER_STATES(X) \
    X(Idle, 0)                       \
    X(Move, 1)                       \
    X(Fishing, 2)                    \
    X(Cook, 3)                       \
    X(Daze, 4)                       \
    X(Seat, 5)                       \
    X(Counter, 6)

SAKANOVA_ENUM(CharacterState, int32_t, SAKANOVA_CHARACTER_STATES);

}  // namespace sakanova
