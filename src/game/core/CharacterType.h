#pragma once
// Kinds of figure: the look a figure wears and the key of staff pools, upgrades and the
// saved staff positions.
#include <cstdint>

#include "engine/meta/EnumNames.h"

namespace sakanova {

#define SAKANOVA_CHARACTER_TYPES(X) \
    X(Normal, 0)                    \
    X(Fishing, 1)                   \
    X(Cooking, 2)                   \
    X(Counter, 3)                   \
    X(Serving, 4)

SAKANOVA_ENUM(CharacterType, int32_t, SAKANOVA_CHARACTER_TYPES);

}  // namespace sakanova
