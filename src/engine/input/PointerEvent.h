#pragma once
// One change of the primary pointer during a frame, phased like a touch.
#include <cstdint>

#include "engine/math/MathTypes.h"

namespace sakanova::engine {

enum class PointerPhase : int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Cancelled = 4 };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Began;
    int32_t fingerId = 0;  // 0 for the mouse; each new touch gets the next number from 1
    Vec2 position{0, 0};   // screen pixels, origin bottom-left
    bool overUI = false;   // the pointer is over an interface element at this moment
};

}  // namespace sakanova::engine
