#pragma once
// What an item is doing: resting, gliding into its slot, flying an arc, or gliding to the
// collector as money.
#include <array>
#include <cstdint>
#include <utility>

#include "engine/meta/EnumNames.h"

namespace sakanova {

enum class PickupObjectState : int32_t { Idle = 0, Move = 1, Fly = 2, GetMoney = 3 };

}  // namespace sakanova

template <>
struct sakanova::engine::EnumNames<sakanova::PickupObjectState> {
    using T = sakanova::PickupObjectState;
    static constexpr std::array<std::pair<const char*, T>, 4> Entries() {
        return {{{"Idle", T::Idle}, {"Move", T::Move}, {"Fly", T::Fly}, {"GetMoney", T::GetMoney}}};
    }
};
