#pragma once
// The boss, steered by the joystick. (First cut: the upgrade levels his pile reads; movement,
// camera and boost speed join with the figures.)
#include "game/characters/WorkerController.h"

namespace sakanova {

class PlayerController : public WorkerController {
    SAKANOVA_COMPONENT(PlayerController)
  public:
    // Upgrade levels shared by every boss, set by the stage from the save.
    static inline int PlayerSpeedLv = 1;
    static inline int PlayerCarryLv = 1;
};

}  // namespace sakanova
