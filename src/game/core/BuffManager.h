#pragma once
#include "game/core/PendingLoader.h"

namespace sakanova {

// The timed boost and its broadcast to every listener.
class BuffManager : public PendingLoader<BuffManager> {
    SAKANOVA_COMPONENT(BuffManager)
public:
    void Clear() {}
};

}  // namespace sakanova
