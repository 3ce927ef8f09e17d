/*
 * Turns a worker-upgrade ability into a whole item count, rounding in double so that the range
 * checks against the int limits are exact.
 */
#include "game/stacks/CarryCapacity.h"

#include <cmath>
#include <limits>

#include "game/data/DataManager.h"

namespace sakanova {

int CarryCapacity::RoundHalfToEven(float value) {
    // Casting an infinity or NaN to int is undefined, so plus infinity becomes the largest int,
    // and minus infinity and NaN become 0.
    if (!std::isfinite(value)) return value > 0 ? std::numeric_limits<int>::max() : 0;
    double v = value;
    double f = std::floor(v);
    double d = v - f;
    double r = d > 0.5 ? f + 1 : d < 0.5 ? f : (std::fmod(f, 2.0) == 0 ? f : f + 1);
    if (r >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (r <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

float CarryCapacity::WorkerAbility(WorkerUpgradeType type, int lv) {
    DataManager* data = DataManager::instance();
    return data ? data->GetWorkerAbility(type, lv) : 0.0f;
}

}  // namespace sakanova
