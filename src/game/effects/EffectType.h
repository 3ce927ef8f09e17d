/*
 * Gives each kind of pooled effect a fixed integer and a text name for lookups through EnumNames,
 * so the enum and the table below have to change together.
 */
#pragma once
// Kinds of pooled visual effect; the value indexes the effect manager's templates.
#include <array>
#include <cstdint>
#include <utility>

#include "engine/meta/EnumNames.h"

namespace sakanova {

enum class EffectType : int32_t {
    // Negative, so it can never be a valid template index; the real kinds run from 0 to 7 without
    // a gap.
    None = -1,
    Sleep = 0,
    WaterExplosion = 1,
    BuildDust = 2,
    UIFlyMoney = 3,
    UIFlyMoneyScatter = 4,
    CookFire = 5,
    Upgrade = 6,
    GainMoney = 7
};

}  // namespace sakanova

template <>
struct sakanova::engine::EnumNames<sakanova::EffectType> {
    using T = sakanova::EffectType;
    // The size 9 is None plus eight kinds; a new kind needs a larger size as well as its own row.
    static constexpr std::array<std::pair<const char*, T>, 9> Entries() {
        return {{{"None", T::None},
                 {"Sleep", T::Sleep},
                 {"WaterExplosion", T::WaterExplosion},
                 {"BuildDust", T::BuildDust},
                 {"UIFlyMoney", T::UIFlyMoney},
                 {"UIFlyMoneyScatter", T::UIFlyMoneyScatter},
                 {"CookFire", T::CookFire},
                 {"Upgrade", T::Upgrade},
                 {"GainMoney", T::GainMoney}}};
    }
};
