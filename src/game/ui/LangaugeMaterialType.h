#pragma once
// The look of a text-mesh label (spelled so in the game's code).
#include <cstdint>

#include "engine/meta/EnumNames.h"

namespace sakanova {

#define SAKANOVA_LANGAUGE_MATERIAL_TYPES(X) \
    X(None, 0)                              \
    X(OutlineShadow, 1)                     \
    X(Outline, 2)                           \
    X(Shadow1, 3)                           \
    X(Shadow2, 4)

SAKANOVA_ENUM(LangaugeMaterialType, int32_t, SAKANOVA_LANGAUGE_MATERIAL_TYPES);

}  // namespace sakanova
