#pragma once
#include "game/core/PendingLoader.h"

namespace sakanova {

// The balance tables and their lookups.
class DataManager : public PendingLoader<DataManager> {
    SAKANOVA_COMPONENT(DataManager)
};

}  // namespace sakanova
