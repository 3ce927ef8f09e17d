#include "game/tutorial/Tutorial_GuideArrow.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_GuideArrow)

}  // namespace sakanova
