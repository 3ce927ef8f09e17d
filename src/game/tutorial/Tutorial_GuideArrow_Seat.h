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
    void Execute() override;
    void Update() override;

    static void Reflect(engine::FieldTable<Tutorial_GuideArrow_Seat>& t);

  protected:
    // Someone sits and works there.
    bool Worked() const;
};

}  // namespace sakanova
