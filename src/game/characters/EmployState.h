#pragma once
// Whether a staff member works or has been dismissed and is walking out.
#include <cstdint>

namespace sakanova {

enum class EmployState : int32_t { Hire = 0, Fire = 1 };

}  // namespace sakanova
