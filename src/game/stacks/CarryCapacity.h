#pragma once
// How many items an upgraded pile holds: the worker-upgrade table's ability for the kind and
// level, rounded to the nearest whole number with halves going to the even neighbour.
#include "game/core/WorkerUpgradeType.h"

namespace sakanova {

class CarryCapacity {
  public:
    // 4.5 → 4, 5.5 → 6, 4.4 → 4; not-a-number gives 0.
    static int RoundHalfToEven(float value);
    // The table's ability; 0 when the kind or the level is missing.
    static float WorkerAbility(WorkerUpgradeType type, int lv);
    static int Capacity(WorkerUpgradeType type, int lv) { return RoundHalfToEven(WorkerAbility(type, lv)); }
};

}  // namespace sakanova
