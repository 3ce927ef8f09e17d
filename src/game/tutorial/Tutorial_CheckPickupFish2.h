#pragma once
// The catch pile's arrow, skipped when the player already carries fish.
#include "game/tutorial/Tutorial_GuideArrow_StackPullFishing.h"

namespace sakanova {

class Tutorial_CheckPickupFish2 : public Tutorial_GuideArrow_StackPullFishing {
    SAKANOVA_COMPONENT(Tutorial_CheckPickupFish2)
  public:
    void Execute() override;

    static void Reflect(engine::FieldTable<Tutorial_CheckPickupFish2>& t);
};

}  // namespace sakanova
