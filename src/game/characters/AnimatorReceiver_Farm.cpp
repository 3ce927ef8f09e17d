/*
 * Registers the farm plot's event relay and exposes its plot number as a reflected field.
 */
#include "game/characters/AnimatorReceiver_Farm.h"

#include "engine/scene/Reflect.h"

namespace sakanova {

void AnimatorReceiver_Farm::Reflect(engine::FieldTable<AnimatorReceiver_Farm>& t) {
    t.Field("m_no", &AnimatorReceiver_Farm::m_no);
}

SAKANOVA_REGISTER_COMPONENT(AnimatorReceiver_Farm)

}  // namespace sakanova
