#pragma once
#include "game/core/PendingLoader.h"

namespace sakanova {

// Picks the language and hands texts to the interface.
class LocalizeManager : public PendingLoader<LocalizeManager> {
    SAKANOVA_COMPONENT(LocalizeManager)
};

}  // namespace sakanova
