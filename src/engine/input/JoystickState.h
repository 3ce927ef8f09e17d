#pragma once
// The movement control as the game sees it: where the stick points and whether a finger (or
// the mouse, a key, a gamepad) holds it. Filled by the front end before every frame.
#include "engine/math/MathTypes.h"

namespace sakanova::engine {

struct JoystickState {
    // Stick direction: x right, y up (screen up walks towards world +Z); length 0 to 1 after
    // the control's own dead zone.
    Vec2 direction{0, 0};
    bool held = false;
    // The game switches the control off while the player works at a station; the front end
    // then reports it released and centred.
    bool enabled = true;
    // The primary pointer (mouse or first finger), in screen pixels, origin bottom-left.
    bool pointerDown = false;
    Vec2 pointerPos{0, 0};
    bool pointerOverUI = false;
};

}  // namespace sakanova::engine
