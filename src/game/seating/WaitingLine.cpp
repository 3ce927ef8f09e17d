#include "game/seating/WaitingLine.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(WaitingLine)

}  // namespace sakanova
