#include "game/progress/ObjectInteractionDishWasher.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(ObjectInteractionDishWasher)

}  // namespace sakanova
