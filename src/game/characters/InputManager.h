#pragma once
#include "game/core/PendingLoader.h"

namespace sakanova {

// Touch dispatch to the joystick and the world.
class InputManager : public PendingLoader<InputManager> {
    SAKANOVA_COMPONENT(InputManager)
};

}  // namespace sakanova
