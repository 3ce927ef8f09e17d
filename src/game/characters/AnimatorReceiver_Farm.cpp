#include "game/characters/AnimatorReceiver_Farm.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(AnimatorReceiver_Farm)

}  // namespace sakanova
