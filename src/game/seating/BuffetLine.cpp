#include "game/seating/BuffetLine.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(BuffetLine)

}  // namespace sakanova
