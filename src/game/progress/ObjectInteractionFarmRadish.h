/*
 * Adds an upgrade level and a Farm_Radish reference to an ObjectInteraction, for other code to
 * read.
 */
#pragma once
// A radish field that grows produce by itself.
#include "engine/scene/ObjectRef.h"
#include "game/progress/ObjectInteraction.h"

namespace sakanova {

// Declared by name alone, which is enough for the pointer below; the .cpp includes the full class.
class Farm_Radish;

class ObjectInteractionFarmRadish : public ObjectInteraction {
    SAKANOVA_COMPONENT(ObjectInteractionFarmRadish)
  public:
    int m_farmRadishUpgradeLv = 0;
    engine::ObjectRef<sakanova::Farm_Radish> m_farmRadish;

    int FarmRadishUpgradeLv() const { return m_farmRadishUpgradeLv; }
    sakanova::Farm_Radish* FarmRadish() const;

    static void Reflect(engine::FieldTable<ObjectInteractionFarmRadish>& t);
};

}  // namespace sakanova
