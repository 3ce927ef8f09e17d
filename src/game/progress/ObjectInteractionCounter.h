/*
 * Adds an upgrade level and a counter seat to an ObjectInteraction, for other code to read.
 */
#pragma once
// The pay counter and its till.
#include "engine/scene/ObjectRef.h"
#include "game/progress/ObjectInteraction.h"

namespace sakanova {

class CounterSeat;

class ObjectInteractionCounter : public ObjectInteraction {
    SAKANOVA_COMPONENT(ObjectInteractionCounter)
  public:
    int m_counterUpgradeLv = 0;
    // Qualified, because the accessor below takes the same name within this class.
    engine::ObjectRef<sakanova::CounterSeat> m_counterSeat;

    int CounterUpgradeLv() const { return m_counterUpgradeLv; }
    sakanova::CounterSeat* CounterSeat() const;

    static void Reflect(engine::FieldTable<ObjectInteractionCounter>& t);
};

}  // namespace sakanova
