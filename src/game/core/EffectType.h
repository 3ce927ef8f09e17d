#pragma once
// Kinds of pooled visual effect; the value indexes the effect manager's templates.
#include <cstdint>

#include "engine/meta/EnumNames.h"

namespace sakanova {

#define SAKANOVA_EFFECT_TYPES(X) \
    X(None, -1)                  \
    X(Sleep, 0)                  \
    X(WaterExplosion, 1)         \
    X(BuildDust, 2)              \
    X(UIFlyMoney, 3)             \
    X(UIFlyMoneyScatter, 4)      \
    X(CookFire, 5)               \
    X(Upgrade, 6)                \
    X(GainMoney, 7)

SAKANOVA_ENUM(EffectType, int32_t, SAKANOVA_EFFECT_TYPES);

}  // namespace sakanova
