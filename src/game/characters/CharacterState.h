#pragma once
// What a figure is doing; the integer value also drives the animator's "State" parameter.
#include <cstdint>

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

}  // namespace sakanova
