#pragma once
// Waits until the first dish is on the bar (the saved list of dishes on the bar holds one).
#include "game/tutorial/Tutorial.h"

namespace sakanova {

class Tutorial_CookComplete : public Tutorial {
    SAKANOVA_COMPONENT(Tutorial_CookComplete)
  public:
    void Execute() override { SetEnabled(true); }
    void Update() override;

    static void Reflect(engine::FieldTable<Tutorial_CookComplete>& t);
};

}  // namespace sakanova
