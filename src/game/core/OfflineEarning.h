#pragma once
// The earnings for the time the player was away from a stage: counted in whole minutes since
// the stage's LastConnectTime, offered by the income popup and credited once when claimed.
// A clock that moved back (or a damaged date in the future) offers nothing and takes nothing.
#include <cstdint>
#include <functional>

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

    // What the open income popup offers, or 0 when none is open.
    static int64_t Offered();
    // The open income popup's plain claim: LastConnectTime becomes now, the player's money
    // rises by the offer, the popup closes. Returns what was credited (0 when no income
    // popup is open, so a second claim credits nothing).
    static int64_t Claim();
    // The triple claim: a rewarded video for the earnings; watched to the end, three times
    // the offer is credited and the popup closes; otherwise the popup stays. `done` hears
    // what was credited.
    static void ClaimTriple(std::function<void(int64_t credited)> done = {});

  private:
    static int64_t Credit(int64_t amount);
};

}  // namespace sakanova
