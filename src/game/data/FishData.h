#pragma once
// What a raw item becomes and how long it takes to catch and to cook.
#include "game/core/PickupObjectType.h"

namespace sakanova {

class FishData {
  public:
    PickupObjectType SushiType = PickupObjectType::None;  // the dish this item becomes
    float CoolTime = 0;                                   // seconds: catch and cook time base
};

}  // namespace sakanova
