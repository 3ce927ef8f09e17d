#pragma once
// Switches ads on for the restaurant.
#include "game/tutorial/Tutorial.h"

namespace sakanova {

class Tutorial_AdsOn : public Tutorial {
    SAKANOVA_COMPONENT(Tutorial_AdsOn)
  public:
    void Execute() override;
    void Update() override;

    static void Reflect(engine::FieldTable<Tutorial_AdsOn>& t) { t.Inherit<Tutorial>(); }
};

}  // namespace sakanova
