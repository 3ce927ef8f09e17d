#pragma once
// Switches ads on for the restaurant.
#include "game/tutorial/Tutorial.h"

namespace sakanova {

class Tutorial_AdsOn : public Tutorial {
    SAKANOVA_COMPONENT(Tutorial_AdsOn)
  public:
    void Execute() override;
    void Update() override;
    // The step ended before the script reached this entry (its last spot was bought first): the
    // feature is switched on all the same, as a restart would.
    void StepEnded() override;

    bool m_executed = false;

    static void Reflect(engine::FieldTable<Tutorial_AdsOn>& t);
};

}  // namespace sakanova
