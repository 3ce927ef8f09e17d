/*
 * Registers the event relay as a component; it has no reflected fields.
 */
#include "game/characters/AnimatorReceiver.h"

#include "engine/scene/Reflect.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(AnimatorReceiver)

}  // namespace sakanova
