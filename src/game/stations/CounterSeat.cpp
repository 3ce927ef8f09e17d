#include "game/stations/CounterSeat.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(CounterSeat)

}  // namespace sakanova
