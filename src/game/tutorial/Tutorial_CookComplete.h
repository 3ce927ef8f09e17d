#pragma once
// Waits until the first dish is on the bar.
#include "game/tutorial/Tutorial.h"

namespace sakanova {

class Tutorial_CookComplete : public Tutorial {
    SAKANOVA_COMPONENT(Tutorial_CookComplete)
  public:
    // Until its own check lands the entry passes at once, so the script goes on.
    void Execute() override { Success(); }

    static void Reflect(engine::FieldTable<Tutorial_CookComplete>& t) { t.Inherit<Tutorial>(); }
};

}  // namespace sakanova
