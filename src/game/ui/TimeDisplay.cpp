/*
 * Formats the analytics play time as a clock, counting from zero when there is no analytics
 * manager.
 */
#include "game/ui/TimeDisplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/services/AnalyticsManager.h"

namespace sakanova {

std::string TimeDisplay::Text() const {
    AnalyticsManager* analytics = AnalyticsManager::TryInstance();
    return Format(analytics ? analytics->PlayTime() : 0.0);
}

std::string TimeDisplay::Format(double seconds) {
    if (!(seconds > 0)) seconds = 0;  // also a damaged (NaN) saved time
    // The cap keeps the cast within long long, even for infinity.
    const long long t = static_cast<long long>(std::floor(std::min(seconds, 1e15)));
    char text[64];
    // 3725 s gives 01:02:05; hours may pass 99.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", t / 3600, t % 3600 / 60, t % 60);
    return text;
}

}  // namespace sakanova
