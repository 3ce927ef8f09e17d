/*
 * Takes the arrow for the seat's guide transform, then polls until the seat is worked; success
 * returns the arrow through the base class.
 */
#include "game/tutorial/Tutorial_GuideArrow_Seat.h"

#include "engine/log/Log.h"
#include "engine/scene/Reflect.h"
#include "game/characters/HumanController.h"
#include "game/stations/WorkerSeat.h"
#include "game/tutorial/GuideContext.h"
#include "game/tutorial/GuideRegistry.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_GuideArrow_Seat)
SAKANOVA_REGISTER_GUIDE(GuideType::T_GuideArrow_Seat, [](const GuideContext& g) -> Tutorial* {
    auto* c = g.script->AddComponent<Tutorial_GuideArrow_Seat>();
    c->Set(g.TargetComponent<WorkerSeat>());
    return c;
})

void Tutorial_GuideArrow_Seat::Reflect(engine::FieldTable<Tutorial_GuideArrow_Seat>& t) {
    t.Inherit<Tutorial_GuideArrow>();
    t.Field("m_workSeat", &Tutorial_GuideArrow_Seat::m_workSeat);
}

// Seat and arrow key are set together: Worked reads the seat, while the arrow is taken and
// returned by the transform.
void Tutorial_GuideArrow_Seat::Set(WorkerSeat* seat) {
    m_workSeat.Reset(seat);
    Tutorial_GuideArrow::Set(seat ? seat->GuideTargetTransform() : nullptr);
}

bool Tutorial_GuideArrow_Seat::Worked() const {
    const WorkerSeat* seat = m_workSeat.Get();
    // A worker reference alone is not enough; the seat must be in the Stay state too.
    return seat && seat->Worker.Get() && seat->State() == ObjectInteractionStayState::Stay;
}

void Tutorial_GuideArrow_Seat::Execute() {
    if (!m_workSeat.Get()) {
        engine::Log::Write("Tutorial_GuideArrow_Seat : no seat to point at, the script goes on");
        Success();
        return;
    }
    Tutorial_GuideArrow::Execute();
    // Enabled once the arrow has been requested, because StepEnded returns it only for an enabled
    // entry.
    SetEnabled(true);
}

void Tutorial_GuideArrow_Seat::Update() {
    // Worked is also false for a missing seat, so the seat is tested first: a seat that has gone
    // ends the entry instead of blocking it.
    if (m_workSeat.Get() && !Worked()) return;
    SetEnabled(false);
    Success();
}

}  // namespace sakanova
