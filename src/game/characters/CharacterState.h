#pragma once
// What a figure is doing; the integer value also drives the animator's "State" parameter.
#include <array>
#include <cstdint>
#include <utility>

#include "engine/meta/EnumNames.h"

namespace sakanova {

enum class CharacterState : int32_t {
    Idle = 0,
    Move = 1,
    Fishing = 2,
    Cook = 3,
    Daze = 4,
    Seat = 5,
    Counter = 6
};

template <>
struct engine::EnumNames<CharacterState> {
    using T = CharacterState;
    static constexpr std::array<std::pair<const char*, T>, 7> Entries() {
        return {{{"Idle", T::Idle},
                 {"Move", T::Move},
                 {"Fishing", T::Fishing},
                 {"Cook", T::Cook},
                 {"Daze", T::Daze},
                 {"Seat", T::Seat},
                 {"Counter", T::Counter}}};
    }
};

}  // namespace sakanova
