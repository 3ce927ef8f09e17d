#pragma once
// Kinds of timed buff; the boost is the only one the game grants.
#include <cstdint>

#include "engine/meta/EnumNames.h"

namespace sakanova {

#define SAKANOVA_BUFF_TYPES(X) \
    X(None, -1)                \
    X(Boost, 0)

SAKANOVA_ENUM(BuffType, int32_t, SAKANOVA_BUFF_TYPES);

}  // namespace sakanova
