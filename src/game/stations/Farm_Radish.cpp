#include "game/stations/Farm_Radish.h"

#include "engine/scene/Reflect.h"

namespace sakanova {

void Farm_Radish::Reflect(engine::FieldTable<Farm_Radish>& t) {
    t.Inherit<Farm>();
    t.Field("m_animationClip", &Farm_Radish::m_animationClip);
}

SAKANOVA_REGISTER_COMPONENT(Farm_Radish)

}  // namespace sakanova
