#include "game/seating/CounterWaitingLine.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(CounterWaitingLine)

}  // namespace sakanova
