#pragma once
// Where the tuna ship is in its round: not in service, waiting to leave, sailing in, waiting
// at the pier, sailing out.
#include <cstdint>

#include "engine/meta/EnumNames.h"

namespace sakanova {

#define SAKANOVA_SHIP_STATES(X) \
    X(None, -1)                 \
    X(Disable, 0)               \
    X(PortIn, 1)                \
    X(PortStay, 2)              \
    X(PortOut, 3)

SAKANOVA_ENUM(ShipState, int32_t, SAKANOVA_SHIP_STATES);

}  // namespace sakanova
