/*
 * Each list pairs names with explicit values and is handed to SAKANOVA_ENUM, which makes the
 * enumeration from it, so a member is added in the list alone.
 */
#pragma once
// Enumerations the game manager declares and the rest of the game shares.
#include <cstdint>

#include "engine/meta/EnumNames.h"

namespace sakanova {

// GetABTest stores A or B; a player for whom no remote value was read keeps the mode already
// saved.
#define SAKANOVA_MODES(X) \
    X(Default, 0)         \
    X(A, 1)               \
    X(B, 2)               \
    X(C, 3)               \
    X(D, 4)

SAKANOVA_ENUM(Mode, int32_t, SAKANOVA_MODES);

#define SAKANOVA_GAME_STEPS(X) \
    X(Loading, 0)              \
    X(InGame, 1)

SAKANOVA_ENUM(GameStep, int32_t, SAKANOVA_GAME_STEPS);

// No member has the value 5, so a loop from StageSelect to Income meets one value without a name.
#define SAKANOVA_POPUP_TYPES(X) \
    X(None, -1)                 \
    X(StageSelect, 0)           \
    X(Option, 1)                \
    X(Employment, 2)            \
    X(Rating, 3)                \
    X(Escape, 4)                \
    X(Income, 6)

SAKANOVA_ENUM(PopupType, int32_t, SAKANOVA_POPUP_TYPES);

#define SAKANOVA_REWARD_VIDEOS(X)  \
    X(VIPMoney, 0)                 \
    X(TunaGet, 1)                  \
    X(PartTimeRenewal, 2)          \
    X(PartTimeHire, 3)             \
    X(PartTimeFish, 4)             \
    X(PartTimeCook, 5)             \
    X(PartTimeServer, 6)           \
    X(Earning, 7)                  \
    X(FreeHireFish, 8)             \
    X(FreeHireCook, 9)             \
    X(FreeHireServer, 10)          \
    X(FreeHireCounter, 11)         \
    X(FreeUpgradeFishSpeed, 12)    \
    X(FreeUpgradeFishStorage, 13)  \
    X(FreeUpgradeCookSpeed, 14)    \
    X(FreeUpgradeCookStorage, 15)  \
    X(FreeUpgradeServingSpeed, 16) \
    X(FreeUpgradeServingCarry, 17) \
    X(FreeUpgradePlayerSpeed, 18)  \
    X(FreeUpgradePlayerCarry, 19)  \
    X(PartTimeHireOnGrid, 20)      \
    X(PartTimeFishOnGrid, 21)      \
    X(PartTimeCookOnGrid, 22)      \
    X(PartTimeServerOnGrid, 23)    \
    X(Boost, 24)

SAKANOVA_ENUM(RewardVideo, int32_t, SAKANOVA_REWARD_VIDEOS);

// Does not return null: a value outside the list, such as 9, gives "Default", so callers can
// append the result directly.
const char* ModeName(Mode m);

}  // namespace sakanova
