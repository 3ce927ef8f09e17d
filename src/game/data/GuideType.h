/*
 * Ties each kind of tutorial step to a fixed number and to its spelling in text. The enum supplies
 * the values, and the EnumNames specialisation supplies the pairs that let generic engine code
 * match names with values. The two lists are kept by hand, so a new kind has to go into both.
 */
#pragma once
// Kinds of entry in a stage script: each names the tutorial step that guides the player.
#include <array>
#include <cstdint>
#include <utility>

#include "engine/meta/EnumNames.h"

namespace sakanova {

// Values run without a gap from 0 to 21. There is no empty kind: a script cell reading "None" is
// skipped by LoadStageProgress before any conversion, so that word needs no entry here.
enum class GuideType : int32_t {
    T_CameraMove = 0,
    T_Wait = 1,
    T_GuideArrow_Seat = 2,
    T_GuideArrow_Seat_Counter = 3,
    T_GuideArrow_StackPull = 4,
    T_GuideArrow_StackPull_Fishing = 5,
    T_GuideArrow_StackPullSushibar = 6,
    T_GuideArrow_StackPush = 7,
    T_GuideArrow_PayToOpen = 8,
    T_StackCheck = 9,
    T_CookComplete = 10,
    T_OpenSushibar = 11,
    T_OpenTravel = 12,
    T_CameraMoveEnterNpc = 13,
    T_CameraMoveExitNpc = 14,
    T_OpenPort = 15,
    T_PortFreeEnd = 16,
    T_AdsOn = 17,
    T_Review = 18,
    T_CheckPickupFish = 19,
    T_CheckPickupFish2 = 20,
    T_OpenCheck = 21
};

template <>
struct engine::EnumNames<GuideType> {
    using T = GuideType;
    // The size has to equal the number of enumerators, here 22. One entry too many does not
    // compile, but one too few does: the unfilled pair gets a null name and the value 0, which is
    // T_CameraMove.
    static constexpr std::array<std::pair<const char*, T>, 22> Entries() {
        return {{{"T_CameraMove", T::T_CameraMove},
                 {"T_Wait", T::T_Wait},
                 {"T_GuideArrow_Seat", T::T_GuideArrow_Seat},
                 {"T_GuideArrow_Seat_Counter", T::T_GuideArrow_Seat_Counter},
                 {"T_GuideArrow_StackPull", T::T_GuideArrow_StackPull},
                 {"T_GuideArrow_StackPull_Fishing", T::T_GuideArrow_StackPull_Fishing},
                 {"T_GuideArrow_StackPullSushibar", T::T_GuideArrow_StackPullSushibar},
                 {"T_GuideArrow_StackPush", T::T_GuideArrow_StackPush},
                 {"T_GuideArrow_PayToOpen", T::T_GuideArrow_PayToOpen},
                 {"T_StackCheck", T::T_StackCheck},
                 {"T_CookComplete", T::T_CookComplete},
                 {"T_OpenSushibar", T::T_OpenSushibar},
                 {"T_OpenTravel", T::T_OpenTravel},
                 {"T_CameraMoveEnterNpc", T::T_CameraMoveEnterNpc},
                 {"T_CameraMoveExitNpc", T::T_CameraMoveExitNpc},
                 {"T_OpenPort", T::T_OpenPort},
                 {"T_PortFreeEnd", T::T_PortFreeEnd},
                 {"T_AdsOn", T::T_AdsOn},
                 {"T_Review", T::T_Review},
                 {"T_CheckPickupFish", T::T_CheckPickupFish},
                 {"T_CheckPickupFish2", T::T_CheckPickupFish2},
                 {"T_OpenCheck", T::T_OpenCheck}}};
    }
};

}  // namespace sakanova
