#pragma once
// Kinds of staff and player upgrade; the worker-upgrade table names them in its cells.
#include <cstdint>

namespace sakanova {

enum class WorkerUpgradeType : int32_t {
    None = -1,
    Hire = 0,
    FishingSpeedUp = 1,
    FishingStorageUp = 2,
    CookSpeedUp = 3,
    CookStorageUp = 4,
    ServingSpeedUp = 5,
    ServingCarryUp = 6,
    PlayerSpeedUp = 7,
    PlayerCarryUp = 8
};

}  // namespace sakanova
