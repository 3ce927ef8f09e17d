#pragma once
// Kinds of staff and player upgrade; the worker-upgrade table names them in its cells.
#include <cstdint>

#include "engine/meta/EnumNames.h"

namespace sakanova {

#define SAKANOVA_WORKER_UPGRADE_TYPES(X) \
    X(None, -1)                          \
    X(Hire, 0)                           \
    X(FishingSpeedUp, 1)                 \
    X(FishingStorageUp, 2)               \
    X(CookSpeedUp, 3)                    \
    X(CookStorageUp, 4)                  \
    X(ServingSpeedUp, 5)                 \
    X(ServingCarryUp, 6)                 \
    X(PlayerSpeedUp, 7)                  \
    X(PlayerCarryUp, 8)

SAKANOVA_ENUM(WorkerUpgradeType, int32_t, SAKANOVA_WORKER_UPGRADE_TYPES);

}  // namespace sakanova
