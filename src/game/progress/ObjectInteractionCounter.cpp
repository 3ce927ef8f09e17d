/*
 * Registers the counter component and gives access to its seat, with opening left to
 * ObjectInteraction.
 */
#include "game/progress/ObjectInteractionCounter.h"

#include "engine/scene/Reflect.h"
#include "game/stations/CounterSeat.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(ObjectInteractionCounter)

sakanova::CounterSeat* ObjectInteractionCounter::CounterSeat() const {
    return m_counterSeat.Get();
}

void ObjectInteractionCounter::Reflect(engine::FieldTable<ObjectInteractionCounter>& t) {
    // Brings in the base fields, so the level and the seat add to them.
    t.Inherit<ObjectInteraction>();
    t.Field("m_counterUpgradeLv", &ObjectInteractionCounter::m_counterUpgradeLv);
    t.Field("m_counterSeat", &ObjectInteractionCounter::m_counterSeat);
}

}  // namespace sakanova
