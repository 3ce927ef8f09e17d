#pragma once
// Whether a staff member works or has been dismissed and is walking out.
#include <cstdint>

#include "engine/meta/EnumNames.h"

namespace sakanova {

#define SAKANOVA_EMPLOY_STATES(X) \
    X(Hire, 0)                    \
    X(Fire, 1)

SAKANOVA_ENUM(EmployState, int32_t, SAKANOVA_EMPLOY_STATES);

}  // namespace sakanova
