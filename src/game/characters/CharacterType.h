#pragma once
// Kinds of figure: the look a figure wears and the key of staff pools, upgrades and the
// saved staff positions.
#include <array>
#include <cstdint>
#include <utility>

#include "engine/meta/EnumNames.h"

namespace sakanova {

enum class CharacterType : int32_t { Normal = 0, Fishing = 1, Cooking = 2, Counter = 3, Serving = 4 };

template <>
struct engine::EnumNames<CharacterType> {
    using T = CharacterType;
    static constexpr std::array<std::pair<const char*, T>, 5> Entries() {
        return {{{"Normal", T::Normal},
                 {"Fishing", T::Fishing},
                 {"Cooking", T::Cooking},
                 {"Counter", T::Counter},
                 {"Serving", T::Serving}}};
    }
};

}  // namespace sakanova
