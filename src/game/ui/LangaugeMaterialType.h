#pragma once
// The look of a text-mesh label (spelled so in the game's code).
#include <array>
#include <cstdint>
#include <utility>

#include "engine/meta/EnumNames.h"

namespace sakanova {

enum class LangaugeMaterialType : int32_t {
    None = 0,
    OutlineShadow = 1,
    Outline = 2,
    Shadow1 = 3,
    Shadow2 = 4
};

template <>
struct engine::EnumNames<LangaugeMaterialType> {
    using T = LangaugeMaterialType;
    static constexpr std::array<std::pair<const char*, T>, 5> Entries() {
        return {{{"None", T::None},
                 {"OutlineShadow", T::OutlineShadow},
                 {"Outline", T::Outline},
                 {"Shadow1", T::Shadow1},
                 {"Shadow2", T::Shadow2}}};
    }
};

}  // namespace sakanova
