#pragma once
// A giving pile of raw ingredients (a catch, a farm's crops). It is never full: whoever fills
// it decides when to stop.
#include "game/stacks/ObjectStack.h"

namespace sakanova {

class IngredientsObjectStack : public ObjectStack {
    SAKANOVA_COMPONENT(IngredientsObjectStack)
  public:
    PickupObjectType m_ingredientsType = PickupObjectType::None;  // what the scene meant it for

    static void Reflect(engine::FieldTable<IngredientsObjectStack>& t);
};

}  // namespace sakanova
