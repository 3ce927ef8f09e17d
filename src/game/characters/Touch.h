#pragma once
// The kinds of touch notice the input manager dispatches: a finger lifted, put down, or held.
#include <cstdint>

namespace sakanova {

enum class Touch : int32_t { Up = 0, Down = 1, Press = 2 };

}  // namespace sakanova
