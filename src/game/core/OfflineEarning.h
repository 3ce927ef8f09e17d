#pragma once
// The earnings for the time the player was away from a stage, counted in whole minutes since
// the stage's LastConnectTime; the income popup offers them and pays them out. A clock that
// moved back (or a damaged date in the future) offers nothing.
#include <cstdint>

namespace sakanova {

class Stage;

class OfflineEarning {
  public:
    // Whole minutes from `lastMs` to `nowMs`, truncated towards zero (negative when the clock
    // went back), held inside the 32-bit range.
    static int64_t MinutesAway(int64_t lastMs, int64_t nowMs);
    // What the popup offers for `minutes` away: 0 below IncomeTimeMinMinute, else the stage's
    // income for them (capped by its income table); never negative.
    static int64_t Offer(const Stage& stage, int64_t minutes);
    // The offer of the stage in play now, from its saved LastConnectTime.
    static int64_t CurrentOffer();
};

}  // namespace sakanova
