/*
 * Keeps one shared set of run counters, handed out by reference.
 */
#include "game/core/PlayStats.h"

namespace sakanova {

namespace {
PlayStats g_stats;
}

PlayStats& PlayStats::Current() {
    return g_stats;
}

void PlayStats::Reset() {
    g_stats = PlayStats{};
}

// Going from 100 to 70 adds 30 to moneySpent.
void PlayStats::MoneyChanged(int64_t before, int64_t after) {
    if (after > before) g_stats.moneyEarned += after - before;
    if (after < before) g_stats.moneySpent += before - after;
}

}  // namespace sakanova
