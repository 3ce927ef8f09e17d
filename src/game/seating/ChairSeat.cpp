#include "game/seating/ChairSeat.h"

#include "game/stacks/ObjectStack.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(ChairSeat)

void ChairSeat::Reflect(engine::FieldTable<ChairSeat>& t) {
    t.Inherit<CustomerSeat>();
    t.Field("m_no", &ChairSeat::m_no);
    t.Field("m_removeDish", &ChairSeat::m_removeDish);
    t.Field("m_dishStack", &ChairSeat::m_dishStack);
    t.Field("m_npcTransform", &ChairSeat::m_npcTransform);
    t.Field("m_seatTransform", &ChairSeat::m_seatTransform);
    t.Field("m_foodTransform", &ChairSeat::m_foodTransform);
}

bool ChairSeat::Max() const {
    const sakanova::ObjectStack* s = m_dishStack.Get();
    return s && s->Max();
}

sakanova::ObjectStack* ChairSeat::ObjectStack() const {
    return m_dishStack.Get();
}

}  // namespace sakanova
