#include "game/tutorial/Tutorial_GuideArrow_Seat.h"

#include "game/stations/WorkerSeat.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_GuideArrow_Seat)

void Tutorial_GuideArrow_Seat::Reflect(engine::FieldTable<Tutorial_GuideArrow_Seat>& t) {
    t.Inherit<Tutorial_GuideArrow>();
    t.Field("m_workSeat", &Tutorial_GuideArrow_Seat::m_workSeat);
}

void Tutorial_GuideArrow_Seat::Set(WorkerSeat* seat) {
    m_workSeat.Reset(seat);
    Tutorial_GuideArrow::Set(seat ? seat->GuideTargetTransform() : nullptr);
}

}  // namespace sakanova
