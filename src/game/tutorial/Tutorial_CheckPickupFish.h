#pragma once
// The fishing seat's arrow, skipped when fish are already in hand or on the pile.
#include "game/tutorial/Tutorial_GuideArrow_Seat.h"

namespace sakanova {

class Tutorial_CheckPickupFish : public Tutorial_GuideArrow_Seat {
    SAKANOVA_COMPONENT(Tutorial_CheckPickupFish)
  public:
    void Execute() override;

    static void Reflect(engine::FieldTable<Tutorial_CheckPickupFish>& t);
};

}  // namespace sakanova
