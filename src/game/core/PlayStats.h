#pragma once
// What happened in a run, counted where it happens: money credited and spent, fish caught,
// dishes cooked and eaten, customers who paid, spots opened. The headless report and the
// golden run read it; the game never decides anything from it.
#include <cstdint>

namespace sakanova {

struct PlayStats {
    int64_t moneyEarned = 0;       // every rise of the boss's money
    int64_t moneySpent = 0;        // every fall of the boss's money
    int64_t bundlesCollected = 0;  // bundles taken off money piles
    int64_t offlineMoney = 0;      // earnings for the time away
    int64_t videoMoney = 0;        // money given for watching a video
    int64_t paidIntoSpots = 0;     // money that went into pay-to-open spots
    int64_t spotsOpened = 0;
    int64_t fishCaught = 0;
    int64_t dishesCooked = 0;
    int64_t dishesEaten = 0;
    int64_t customersServed = 0;  // customers whose bill was taken
    int64_t bundlesPaid = 0;      // bundles those bills come to, whether or not the pile shows them
    int64_t videosWatched = 0;    // rewarded videos watched to the reward
    int64_t videosFailed = 0;     // asked for and not earned: none to show, failed or closed early
    int64_t videoOpens = 0;       // hire and upgrade spots opened by a video instead of money
    int64_t boostsTaken = 0;      // boosts started from the boost button
    int64_t vipGuestsPaid = 0;    // VIP guests whose offer a video paid
    int64_t videoTunas = 0;       // tunas a ship handed over for a video

    // The counters of the running game; a new session starts them at zero.
    static PlayStats& Current();
    static void Reset();
    // The boss's money went from `before` to `after`.
    static void MoneyChanged(int64_t before, int64_t after);
};

}  // namespace sakanova
