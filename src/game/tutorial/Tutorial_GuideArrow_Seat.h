#pragma once
// An arrow at a work seat until someone works there.
#include "game/tutorial/Tutorial_GuideArrow.h"

namespace sakanova {

class WorkerSeat;

class Tutorial_GuideArrow_Seat : public Tutorial_GuideArrow {
    SAKANOVA_COMPONENT(Tutorial_GuideArrow_Seat)
  public:
    engine::ObjectRef<WorkerSeat> m_workSeat;

    // The seat, and its arrow target.
    void Set(WorkerSeat* seat);
    // Until its own check lands the entry passes at once, so the script goes on.
    void Execute() override { Success(); }

    static void Reflect(engine::FieldTable<Tutorial_GuideArrow_Seat>& t);
};

}  // namespace sakanova
