#pragma once
#include "game/core/PendingLoader.h"

namespace sakanova {

// The pool of every carried item.
class PickupObjectManager : public PendingLoader<PickupObjectManager> {
    SAKANOVA_COMPONENT(PickupObjectManager)
public:
    void Clear() {}
};

}  // namespace sakanova
