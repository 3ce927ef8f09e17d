#pragma once
// What an item is doing: resting, gliding into its slot, flying an arc, or gliding to the
// collector as money.
#include <cstdint>

#include "engine/meta/EnumNames.h"

namespace sakanova {

#define SAKANOVA_PICKUP_OBJECT_STATES(X) \
    X(Idle, 0)                           \
    X(Move, 1)                           \
    X(Fly, 2)                            \
    X(GetMoney, 3)

SAKANOVA_ENUM(PickupObjectState, int32_t, SAKANOVA_PICKUP_OBJECT_STATES);

}  // namespace sakanova
