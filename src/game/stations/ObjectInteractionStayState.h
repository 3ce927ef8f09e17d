#pragma once
// Where a work seat is in being taken: someone is taking it, it is free, or it is worked.
#include <cstdint>

namespace sakanova {

enum class ObjectInteractionStayState : int32_t { Enter = 0, Exit = 1, Stay = 2 };

}  // namespace sakanova
