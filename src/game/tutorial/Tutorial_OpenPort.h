#pragma once
// Opens the port: the first ship comes.
#include "game/tutorial/Tutorial.h"

namespace sakanova {

class Tutorial_OpenPort : public Tutorial {
    SAKANOVA_COMPONENT(Tutorial_OpenPort)
  public:
    void Execute() override;
    void Update() override;
    // The step ended before the script reached this entry (its last spot was bought first): the
    // feature is switched on all the same, as a restart would.
    void StepEnded() override;

    bool m_executed = false;

    static void Reflect(engine::FieldTable<Tutorial_OpenPort>& t);
};

}  // namespace sakanova
