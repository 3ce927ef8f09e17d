#pragma once
// A serving staff member carrying items between piles. (First cut: what the piles read —
// the kind of work, whether the worker is dismissed, the shared upgrade levels. Routes and
// targets join with the serving controller.)
#include "game/characters/WorkerController.h"
#include "game/core/EmployState.h"
#include "game/core/PickupObjectType.h"

namespace sakanova {

class ServingWorkerController : public WorkerController {
    SAKANOVA_COMPONENT(ServingWorkerController)
  public:
    // What the worker carries now: Fish, Farm, Dish, a specific fish, or None while undecided.
    PickupObjectType ServingType = PickupObjectType::None;
    sakanova::EmployState EmployState = sakanova::EmployState::Hire;

    // Upgrade levels shared by every serving worker, set by the stage from the save.
    static inline int ServingSpeedLv = 1;
    static inline int ServingCarryLv = 1;
};

}  // namespace sakanova
