#pragma once
// Shows the travel spot and unlocks the next restaurant.
#include "game/tutorial/Tutorial.h"

namespace sakanova {

class Tutorial_OpenTravel : public Tutorial {
    SAKANOVA_COMPONENT(Tutorial_OpenTravel)
  public:
    void Execute() override;
    void Update() override;

    static void Reflect(engine::FieldTable<Tutorial_OpenTravel>& t) { t.Inherit<Tutorial>(); }
};

}  // namespace sakanova
