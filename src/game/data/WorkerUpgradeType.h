/*
 * Gives each upgrade kind a fixed number and the spelling that generic enum code matches it with.
 * Both lists are written by hand and have to stay in step.
 */
#pragma once
// Kinds of staff and player upgrade; the worker-upgrade table names them in its cells.
#include <array>
#include <cstdint>
#include <utility>

#include "engine/meta/EnumNames.h"

namespace sakanova {

enum class WorkerUpgradeType : int32_t {
    // Lies outside the real kinds, which count up from 0, so a zeroed value would mean Hire and
    // not None.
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

template <>
struct engine::EnumNames<WorkerUpgradeType> {
    using T = WorkerUpgradeType;
    // Ten entries: None and the nine kinds 0 to 8.
    static constexpr std::array<std::pair<const char*, T>, 10> Entries() {
        return {{{"None", T::None},
                 {"Hire", T::Hire},
                 {"FishingSpeedUp", T::FishingSpeedUp},
                 {"FishingStorageUp", T::FishingStorageUp},
                 {"CookSpeedUp", T::CookSpeedUp},
                 {"CookStorageUp", T::CookStorageUp},
                 {"ServingSpeedUp", T::ServingSpeedUp},
                 {"ServingCarryUp", T::ServingCarryUp},
                 {"PlayerSpeedUp", T::PlayerSpeedUp},
                 {"PlayerCarryUp", T::PlayerCarryUp}}};
    }
};

}  // namespace sakanova
