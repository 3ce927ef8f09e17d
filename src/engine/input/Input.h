#pragma once
// What the player did this frame, written by the front end before the frame runs and only
// read by the game. Headless runs leave it idle or set it directly (the autoplay bot).
#include <vector>

#include "engine/input/JoystickState.h"
#include "engine/input/PointerEvent.h"
#include "engine/math/MathTypes.h"

namespace sakanova::engine {

struct Input {
    JoystickState joystick;
    // Pointer changes of this frame in the order they happened. While the pointer stays down
    // every frame carries at least one event (Stationary when it did not move).
    std::vector<PointerEvent> pointerEvents;
    // The platform's back input went down this frame (Escape on the desktop).
    bool backPressed = false;
    // The size of the screen the pointer positions refer to, in pixels.
    Vec2 screenSize{0, 0};

    // Forgets the previous frame's one-off events; the held state stays.
    void BeginFrame() {
        pointerEvents.clear();
        backPressed = false;
    }
};

}  // namespace sakanova::engine
