#pragma once
// The follow camera either sits on its target or glides towards it.
#include <cstdint>

#include "engine/meta/EnumNames.h"

namespace sakanova {

#define SAKANOVA_CAMERA_STATES(X) \
    X(Lock, 0)                    \
    X(Move, 1)

SAKANOVA_ENUM(CameraState, int32_t, SAKANOVA_CAMERA_STATES);

}  // namespace sakanova
