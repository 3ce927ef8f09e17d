#pragma once
// Shows the travel spot and unlocks the next restaurant.
#include "game/tutorial/Tutorial.h"

namespace sakanova {

class Tutorial_OpenTravel : public Tutorial {
    SAKANOVA_COMPONENT(Tutorial_OpenTravel)
  public:
    void Execute() override;
    void Update() override;
    // The step ended before the script reached this entry (its last spot was bought first): the
    // feature is switched on all the same, as a restart would.
    void StepEnded() override;

    bool m_executed = false;

    static void Reflect(engine::FieldTable<Tutorial_OpenTravel>& t);
};

}  // namespace sakanova
