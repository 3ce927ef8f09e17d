#include "game/tutorial/Tutorial_GuideArrow.h"

#include "engine/scene/Reflect.h"

namespace sakanova {

void Tutorial_GuideArrow::Reflect(engine::FieldTable<Tutorial_GuideArrow>& t) {
    t.Inherit<Tutorial>();
}

SAKANOVA_REGISTER_COMPONENT(Tutorial_GuideArrow)

}  // namespace sakanova
