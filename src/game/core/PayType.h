#pragma once
// How money paid into a pay-to-open spot is shown: not at all, as coins flying on the interface
// to the spot's price panel (from the boss or from the money counter), or as a bill flying
// from the boss to the spot.
#include <cstdint>

#include "engine/meta/EnumNames.h"

namespace sakanova {

#define SAKANOVA_PAY_TYPES(X) \
    X(None, 0)                \
    X(BodyToUi, 1)            \
    X(UiToUi, 2)              \
    X(BodyToRenderer, 3)

SAKANOVA_ENUM(PayType, int32_t, SAKANOVA_PAY_TYPES);

}  // namespace sakanova
