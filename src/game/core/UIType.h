#pragma once
// The interface's screens: the loading screen, or the restaurant in play.
#include <cstdint>

#include "engine/meta/EnumNames.h"

namespace sakanova {

#define SAKANOVA_UI_TYPES(X) \
    X(Loading, 0)            \
    X(InGame, 1)

SAKANOVA_ENUM(UIType, int32_t, SAKANOVA_UI_TYPES);

}  // namespace sakanova
