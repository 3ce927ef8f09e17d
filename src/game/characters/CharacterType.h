#pragma once
// Kinds of figure: the look a figure wears and the key of staff pools, upgrades and the
// saved staff positions.
#include <cstdint>

namespace sakanova {

enum class CharacterType : int32_t { Normal = 0, Fishing = 1, Cooking = 2, Counter = 3, Serving = 4 };

}  // namespace sakanova
