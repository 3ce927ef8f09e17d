/*
 * Waits in two phases, told apart by m_enter: first for a customer in the first counter waiting
 * line, then, with the arrow taken, for a worker at the seat. Execute only starts the polling, so
 * the arrow is requested from Update when the first phase ends.
 */
#include "game/tutorial/Tutorial_GuideArrow_CounterSeat.h"

#include "engine/log/Log.h"
#include "engine/scene/Reflect.h"
#include "game/characters/HumanController.h"
#include "game/characters/PathController.h"
#include "game/seating/CounterWaitingLine.h"
#include "game/stage/Stage.h"
#include "game/stations/WorkerSeat.h"
#include "game/tutorial/GuideContext.h"
#include "game/tutorial/GuideRegistry.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_GuideArrow_CounterSeat)
SAKANOVA_REGISTER_GUIDE(GuideType::T_GuideArrow_Seat_Counter, [](const GuideContext& g) -> Tutorial* {
    auto* c = g.script->AddComponent<Tutorial_GuideArrow_CounterSeat>();
    c->Set(g.TargetComponent<WorkerSeat>());
    return c;
})

void Tutorial_GuideArrow_CounterSeat::Reflect(engine::FieldTable<Tutorial_GuideArrow_CounterSeat>& t) {
    t.Inherit<Tutorial_GuideArrow>();
    t.Field("m_workSeat", &Tutorial_GuideArrow_CounterSeat::m_workSeat);
}

void Tutorial_GuideArrow_CounterSeat::Set(WorkerSeat* seat) {
    m_workSeat.Reset(seat);
    Tutorial_GuideArrow::Set(seat ? seat->GuideTargetTransform() : nullptr);
}

void Tutorial_GuideArrow_CounterSeat::Execute() {
    // Cleared so that a repeated run waits for a customer again.
    m_enter = false;
    if (!m_workSeat.Get()) {
        engine::Log::Write("Tutorial_GuideArrow_CounterSeat : no till to point at, the script goes on");
        Success();
        return;
    }
    SetEnabled(true);
}

void Tutorial_GuideArrow_CounterSeat::Update() {
    const WorkerSeat* seat = m_workSeat.Get();
    if (!m_enter) {
        // Nothing to show until the first customer queues to pay.
        Stage* stage = OwnerStage();
        PathController* path = stage ? stage->PathManager() : nullptr;
        const CounterWaitingLine* head = path ? path->FirstCounterWaitingList() : nullptr;
        // No stage, path manager or line counts as no customer, so the wait goes on. If the seat
        // is gone the wait is dropped, and the test further down ends the entry in this same
        // update.
        if (seat && (!head || !head->HasCustomer())) return;
        m_enter = true;
        Tutorial_GuideArrow::Execute();
    }
    // Also runs in the update that took the arrow: if the till is already worked when the customer
    // arrives, the arrow is taken and returned within one call.
    if (seat && !(seat->Worker.Get() && seat->State() == ObjectInteractionStayState::Stay)) return;
    SetEnabled(false);
    Success();
}

}  // namespace sakanova
