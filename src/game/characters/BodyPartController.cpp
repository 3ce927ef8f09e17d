#include "game/characters/BodyPartController.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(BodyPartController)

engine::Transform* BodyPartController::GetBodyPart(BodyPart part) const {
    int i = static_cast<int>(part);
    if (i < 0 || i >= static_cast<int>(m_bodyParts.size())) return nullptr;
    return m_bodyParts[static_cast<size_t>(i)].Get();
}

}  // namespace sakanova
