/*
 * Registers the dish washer component and lists its upgrade level after the inherited fields;
 * opening works as in ObjectInteraction.
 */
#include "game/progress/ObjectInteractionDishWasher.h"

#include "engine/scene/Reflect.h"

namespace sakanova {

void ObjectInteractionDishWasher::Reflect(engine::FieldTable<ObjectInteractionDishWasher>& t) {
    t.Inherit<ObjectInteraction>();
    t.Field("m_dishWasherUpgradeLv", &ObjectInteractionDishWasher::m_dishWasherUpgradeLv);
}

SAKANOVA_REGISTER_COMPONENT(ObjectInteractionDishWasher)

}  // namespace sakanova
