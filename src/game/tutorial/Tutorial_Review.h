#pragma once
// Asks once for a rating.
#include "game/tutorial/Tutorial.h"

namespace sakanova {

class Tutorial_Review : public Tutorial {
    SAKANOVA_COMPONENT(Tutorial_Review)
  public:
    // Until its own check lands the entry passes at once, so the script goes on.
    void Execute() override { Success(); }

    static void Reflect(engine::FieldTable<Tutorial_Review>& t) { t.Inherit<Tutorial>(); }
};

}  // namespace sakanova
