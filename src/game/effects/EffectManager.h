#pragma once
#include "game/core/PendingLoader.h"

namespace sakanova {

// The pool of visual effects.
class EffectManager : public PendingLoader<EffectManager> {
    SAKANOVA_COMPONENT(EffectManager)
public:
    void Clear() {}
};

}  // namespace sakanova
