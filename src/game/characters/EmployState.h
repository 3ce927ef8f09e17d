#pragma once
// Whether a staff member works or has been dismissed and is walking out.
#include <array>
#include <cstdint>
#include <utility>

#include "engine/meta/EnumNames.h"

namespace sakanova {

enum class EmployState : int32_t { Hire = 0, Fire = 1 };

template <>
struct engine::EnumNames<EmployState> {
    static constexpr std::array<std::pair<const char*, EmployState>, 2> Entries() {
        return {{{"Hire", EmployState::Hire}, {"Fire", EmployState::Fire}}};
    }
};

}  // namespace sakanova
