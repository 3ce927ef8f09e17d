#include "game/tutorial/Tutorial_CameraMove.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_CameraMove)

}  // namespace sakanova
