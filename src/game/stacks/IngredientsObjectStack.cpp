#include "game/stacks/IngredientsObjectStack.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(IngredientsObjectStack)

}  // namespace sakanova
