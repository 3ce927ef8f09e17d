/*
 * Feeds one list of name and number pairs to SAKANOVA_ENUM, which makes GuideType from it with
 * int32_t as the underlying type, so a step is added or changed in a single row.
 */
#pragma once
// Kinds of entry in a stage script: each names the tutorial step that guides the player.
#include <cstdint>

#include "engine/meta/EnumNames.h"

namespace sakanova {

// The numbers are written out, so moving a row changes no value; 0 to 21 are taken without gaps.
// Each row but the last needs its trailing backslash.
#define SAKANOVA_GUIDE_TYPES(X)          \
    X(T_CameraMove, 0)                   \
    X(T_Wait, 1)                         \
    X(T_GuideArrow_Seat, 2)              \
    X(T_GuideArrow_Seat_Counter, 3)      \
    X(T_GuideArrow_StackPull, 4)         \
    X(T_GuideArrow_StackPull_Fishing, 5) \
    X(T_GuideArrow_StackPullSushibar, 6) \
    X(T_GuideArrow_StackPush, 7)         \
    X(T_GuideArrow_PayToOpen, 8)         \
    X(T_StackCheck, 9)                   \
    X(T_CookComplete, 10)                \
    X(T_OpenSushibar, 11)                \
    X(T_OpenTravel, 12)                  \
    X(T_CameraMoveEnterNpc, 13)          \
    X(T_CameraMoveExitNpc, 14)           \
    X(T_OpenPort, 15)                    \
    X(T_PortFreeEnd, 16)                 \
    X(T_AdsOn, 17)                       \
    X(T_Review, 18)                      \
    X(T_CheckPickupFish, 19)             \
    X(T_CheckPickupFish2, 20)            \
    X(T_OpenCheck, 21)

SAKANOVA_ENUM(GuideType, int32_t, SAKANOVA_GUIDE_TYPES);

}  // namespace sakanova
