#pragma once
#include "game/core/PendingLoader.h"

namespace sakanova {

// Spawns customers and staff and owns their pools.
class NPCGenerateManager : public PendingLoader<NPCGenerateManager> {
    SAKANOVA_COMPONENT(NPCGenerateManager)
  public:
    void Clear() {}
    // Listens to the boost again after the buff manager dropped every listener (travel).
    void AddBuffReceiver() {}
};

}  // namespace sakanova
