#include "game/stage/Stage.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Stage)

}  // namespace sakanova
