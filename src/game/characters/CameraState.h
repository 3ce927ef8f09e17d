#pragma once
// The follow camera either sits on its target or glides towards it.
#include <array>
#include <cstdint>
#include <utility>

#include "engine/meta/EnumNames.h"

namespace sakanova {

enum class CameraState : int32_t { Lock = 0, Move = 1 };

template <>
struct engine::EnumNames<CameraState> {
    static constexpr std::array<std::pair<const char*, CameraState>, 2> Entries() {
        return {{{"Lock", CameraState::Lock}, {"Move", CameraState::Move}}};
    }
};

}  // namespace sakanova
