#pragma once
// Enumerations the game manager declares and the rest of the game shares.
#include <cstdint>

namespace sakanova {

enum class Mode : int32_t { Default = 0, A = 1, B = 2, C = 3, D = 4 };
enum class GameStep : int32_t { Loading = 0, InGame = 1 };
enum class PopupType : int32_t {
    None = -1,
    StageSelect = 0,
    Option = 1,
    Employment = 2,
    Rating = 3,
    Escape = 4,
    Income = 6
};
enum class RewardVideo : int32_t {
    VIPMoney = 0,
    TunaGet = 1,
    PartTimeRenewal = 2,
    PartTimeHire = 3,
    PartTimeFish = 4,
    PartTimeCook = 5,
    PartTimeServer = 6,
    Earning = 7,
    FreeHireFish = 8,
    FreeHireCook = 9,
    FreeHireServer = 10,
    FreeHireCounter = 11,
    FreeUpgradeFishSpeed = 12,
    FreeUpgradeFishStorage = 13,
    FreeUpgradeCookSpeed = 14,
    FreeUpgradeCookStorage = 15,
    FreeUpgradeServingSpeed = 16,
    FreeUpgradeServingCarry = 17,
    FreeUpgradePlayerSpeed = 18,
    FreeUpgradePlayerCarry = 19,
    PartTimeHireOnGrid = 20,
    PartTimeFishOnGrid = 21,
    PartTimeCookOnGrid = 22,
    PartTimeServerOnGrid = 23,
    Boost = 24
};

const char* ModeName(Mode m);

}  // namespace sakanova
