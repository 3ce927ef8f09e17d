#pragma once
// A catch lying scattered on the ground instead of stacked: each fish rests on its own copy
// of a model, dropped at a random point of a disc around the base and turned at random.
#include <string>

#include "game/stacks/FishObjectStack.h"

namespace sakanova {

class AdsObjectStack : public FishObjectStack {
    SAKANOVA_COMPONENT(AdsObjectStack)
  public:
    float radius = 1;
    std::string copy;  // template of the model each slot is made from; a bare slot when unset

    void AddStack(PickupObject* item, bool direct) override;

    static void Reflect(engine::FieldTable<AdsObjectStack>& t);

  private:
    engine::Transform* MakeScatteredSlot();
};

}  // namespace sakanova
