#pragma once
// An arrow at the counter's till once a customer waits to pay, until someone works it.
#include "game/tutorial/Tutorial_GuideArrow.h"

namespace sakanova {

class WorkerSeat;

class Tutorial_GuideArrow_CounterSeat : public Tutorial_GuideArrow {
    SAKANOVA_COMPONENT(Tutorial_GuideArrow_CounterSeat)
  public:
    engine::ObjectRef<WorkerSeat> m_workSeat;
    bool m_enter = false;

    void Set(WorkerSeat* seat);
    void Execute() override;
    void Update() override;

    static void Reflect(engine::FieldTable<Tutorial_GuideArrow_CounterSeat>& t);
};

}  // namespace sakanova
