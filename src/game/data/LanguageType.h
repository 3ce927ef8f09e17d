/*
 * Numbers the two languages and a NONE value, and pairs each with its spelling so generic enum
 * code can match names with values.
 */
#pragma once
// The languages the interface can show.
#include <array>
#include <cstdint>
#include <utility>

#include "engine/meta/EnumNames.h"

namespace sakanova {

enum class LanguageType : int32_t { KOR = 0, ENG = 1, NONE = 2 };

template <>
struct engine::EnumNames<LanguageType> {
    using T = LanguageType;
    static constexpr std::array<std::pair<const char*, T>, 3> Entries() {
        return {{{"KOR", T::KOR}, {"ENG", T::ENG}, {"NONE", T::NONE}}};
    }
};

}  // namespace sakanova
