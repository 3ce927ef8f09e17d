#pragma once
// Where a work seat is in being taken: someone is taking it, it is free, or it is worked.
#include <cstdint>

#include "engine/meta/EnumNames.h"

namespace sakanova {

#define SAKANOVA_OBJECT_INTERACTION_STAY_STATES(X) \
    X(Enter, 0)                                    \
    X(Exit, 1)                                     \
    X(Stay, 2)

SAKANOVA_ENUM(ObjectInteractionStayState, int32_t, SAKANOVA_OBJECT_INTERACTION_STAY_STATES);

}  // namespace sakanova
