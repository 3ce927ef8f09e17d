#pragma once
// Lets customers into the bar.
#include "game/tutorial/Tutorial.h"

namespace sakanova {

class Tutorial_OpenSushibar : public Tutorial {
    SAKANOVA_COMPONENT(Tutorial_OpenSushibar)
  public:
    void Execute() override;
    void Update() override;
    // The step ended before the script reached this entry (its last spot was bought first): the
    // feature is switched on all the same, as a restart would.
    void StepEnded() override;

    bool m_executed = false;

    static void Reflect(engine::FieldTable<Tutorial_OpenSushibar>& t);
};

}  // namespace sakanova
