/*
 * Registers the radish field component and gives access to its Farm_Radish, with opening left to
 * ObjectInteraction.
 */
#include "game/progress/ObjectInteractionFarmRadish.h"

#include "engine/scene/Reflect.h"
#include "game/stations/Farm_Radish.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(ObjectInteractionFarmRadish)

sakanova::Farm_Radish* ObjectInteractionFarmRadish::FarmRadish() const {
    return m_farmRadish.Get();
}

void ObjectInteractionFarmRadish::Reflect(engine::FieldTable<ObjectInteractionFarmRadish>& t) {
    // Brings in the base fields, so the two looks and the tweens are listed here as well.
    t.Inherit<ObjectInteraction>();
    t.Field("m_farmRadishUpgradeLv", &ObjectInteractionFarmRadish::m_farmRadishUpgradeLv);
    t.Field("m_farmRadish", &ObjectInteractionFarmRadish::m_farmRadish);
}

}  // namespace sakanova
