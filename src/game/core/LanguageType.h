#pragma once
// The languages the interface can show.
#include <cstdint>

#include "engine/meta/EnumNames.h"

namespace sakanova {

#define SAKANOVA_LANGUAGE_TYPES(X) \
    X(KOR, 0)                      \
    X(ENG, 1)                      \
    X(NONE, 2)

SAKANOVA_ENUM(LanguageType, int32_t, SAKANOVA_LANGUAGE_TYPES);

}  // namespace sakanova
