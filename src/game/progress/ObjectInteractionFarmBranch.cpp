/*
 * Registers the branch field component and gives access to its Farm_Branch, with opening left to
 * ObjectInteraction.
 */
#include "game/progress/ObjectInteractionFarmBranch.h"

#include "engine/scene/Reflect.h"
#include "game/stations/Farm_Branch.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(ObjectInteractionFarmBranch)

sakanova::Farm_Branch* ObjectInteractionFarmBranch::FarmBranch() const {
    return m_farmBranch.Get();
}

void ObjectInteractionFarmBranch::Reflect(engine::FieldTable<ObjectInteractionFarmBranch>& t) {
    // Brings in the base fields, so the two looks and the tweens are listed here as well.
    t.Inherit<ObjectInteraction>();
    t.Field("m_farmBranchUpgradeLv", &ObjectInteractionFarmBranch::m_farmBranchUpgradeLv);
    t.Field("m_farmBranch", &ObjectInteractionFarmBranch::m_farmBranch);
}

}  // namespace sakanova
