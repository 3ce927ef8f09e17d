#include "game/core/Enums.h"

namespace sakanova {

const char* ModeName(Mode m) {
    // A value without a name plays as the default variant.
    const char* n = engine::EnumToName(m);
    return n ? n : "Default";
}

}  // namespace sakanova
