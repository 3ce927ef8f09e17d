#include "game/tutorial/Tutorial_Review.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_Review)

}  // namespace sakanova
