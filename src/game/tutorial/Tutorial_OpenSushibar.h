#pragma once
// Lets customers into the bar.
#include "game/tutorial/Tutorial.h"

namespace sakanova {

class Tutorial_OpenSushibar : public Tutorial {
    SAKANOVA_COMPONENT(Tutorial_OpenSushibar)
  public:
    void Execute() override;
    void Update() override;

    static void Reflect(engine::FieldTable<Tutorial_OpenSushibar>& t) { t.Inherit<Tutorial>(); }
};

}  // namespace sakanova
