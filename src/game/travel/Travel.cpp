#include "game/travel/Travel.h"

#include "engine/scene/Reflect.h"

namespace sakanova {

void Travel::Reflect(engine::FieldTable<Travel>& t) {
    t.Field("m_spriteRenderer", &Travel::m_spriteRenderer);
}

SAKANOVA_REGISTER_COMPONENT(Travel)

}  // namespace sakanova
