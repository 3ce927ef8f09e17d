#pragma once
#include "game/core/PendingLoader.h"

namespace sakanova {

// The camera that follows the boss.
class CameraFollow : public PendingLoader<CameraFollow> {
    SAKANOVA_COMPONENT(CameraFollow)
};

}  // namespace sakanova
