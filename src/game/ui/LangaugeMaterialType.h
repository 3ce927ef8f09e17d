#pragma once
// The look of a text-mesh label (spelled so in the game's code).
#include <cstdint>

namespace sakanova {

enum class LangaugeMaterialType : int32_t {
    None = 0,
    OutlineShadow = 1,
    Outline = 2,
    Shadow1 = 3,
    Shadow2 = 4
};

}  // namespace sakanova
