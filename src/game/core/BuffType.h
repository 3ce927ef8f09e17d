#pragma once
// Kinds of timed buff; the boost is the only one the game grants.
#include <array>
#include <cstdint>
#include <utility>

#include "engine/meta/EnumNames.h"

namespace sakanova {

enum class BuffType : int32_t { None = -1, Boost = 0 };

}  // namespace sakanova

template <>
struct sakanova::engine::EnumNames<sakanova::BuffType> {
    static constexpr std::array<std::pair<const char*, sakanova::BuffType>, 2> Entries() {
        return {{{"None", sakanova::BuffType::None}, {"Boost", sakanova::BuffType::Boost}}};
    }
};
