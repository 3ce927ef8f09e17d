#include "game/tutorial/Tutorial_GuideArrow_CounterSeat.h"

#include "game/stations/WorkerSeat.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_GuideArrow_CounterSeat)

void Tutorial_GuideArrow_CounterSeat::Reflect(engine::FieldTable<Tutorial_GuideArrow_CounterSeat>& t) {
    t.Inherit<Tutorial_GuideArrow>();
    t.Field("m_workSeat", &Tutorial_GuideArrow_CounterSeat::m_workSeat);
}

void Tutorial_GuideArrow_CounterSeat::Set(WorkerSeat* seat) {
    m_workSeat.Reset(seat);
    Tutorial_GuideArrow::Set(seat ? seat->GuideTargetTransform() : nullptr);
}

}  // namespace sakanova
