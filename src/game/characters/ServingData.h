#pragma once
// One kind of serving work: the piles items of a kind are taken from and brought to.
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "game/core/PickupObjectType.h"

namespace sakanova {

class Stack;

class ServingData {
  public:
    PickupObjectType Type = PickupObjectType::Fish;  // Fish, Farm, Dish, or one fish on buffet stages
    std::vector<engine::ObjectRef<Stack>> PullStacks;
    std::vector<engine::ObjectRef<Stack>> PushStacks;
};

}  // namespace sakanova
