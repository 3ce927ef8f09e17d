/*
 * Adds an upgrade level and a Farm_Branch reference to an ObjectInteraction, for other code to
 * read.
 */
#pragma once
// A field of branches that grows produce by itself.
#include "engine/scene/ObjectRef.h"
#include "game/progress/ObjectInteraction.h"

namespace sakanova {

// Declared by name alone, which is enough for the pointer below; the .cpp includes the full class.
class Farm_Branch;

class ObjectInteractionFarmBranch : public ObjectInteraction {
    SAKANOVA_COMPONENT(ObjectInteractionFarmBranch)
  public:
    int m_farmBranchUpgradeLv = 0;
    engine::ObjectRef<sakanova::Farm_Branch> m_farmBranch;

    int FarmBranchUpgradeLv() const { return m_farmBranchUpgradeLv; }
    sakanova::Farm_Branch* FarmBranch() const;

    static void Reflect(engine::FieldTable<ObjectInteractionFarmBranch>& t);
};

}  // namespace sakanova
