#include "game/seating/VisitLine.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(VisitLine)

}  // namespace sakanova
