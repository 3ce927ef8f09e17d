#pragma once
// The dish washer, where used plates are brought.
#include "game/progress/ObjectInteraction.h"

namespace sakanova {

class ObjectInteractionDishWasher : public ObjectInteraction {
    SAKANOVA_COMPONENT(ObjectInteractionDishWasher)
  public:
    int m_dishWasherUpgradeLv = 0;

    int DishWasherUpgradeLv() const { return m_dishWasherUpgradeLv; }

    static void Reflect(engine::FieldTable<ObjectInteractionDishWasher>& t);
};

}  // namespace sakanova
