/*
 * Registers the component with its list of points and looks them up by BodyPart value.
 */
#include "game/characters/BodyPartController.h"

#include "engine/scene/Reflect.h"

namespace sakanova {

void BodyPartController::Reflect(engine::FieldTable<BodyPartController>& t) {
    t.Field("m_bodyParts", &BodyPartController::m_bodyParts);
}

SAKANOVA_REGISTER_COMPONENT(BodyPartController)

engine::Transform* BodyPartController::GetBodyPart(BodyPart part) const {
    int i = static_cast<int>(part);
    // None is -1, and a model may list fewer points than BodyPart names.
    if (i < 0 || i >= static_cast<int>(m_bodyParts.size())) return nullptr;
    return m_bodyParts[static_cast<size_t>(i)].Get();
}

}  // namespace sakanova
