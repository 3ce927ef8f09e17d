#pragma once
// A food slot: one dish on a plate, on the belt, a table, a buffet counter or a tray.
// (First cut: the dish type the trays keep track of. The plate and pieces, the flights and
// the hand-over to an eating customer join with the sushi bars.)
#include "engine/scene/Component.h"
#include "game/stacks/PickupObjectType.h"

namespace sakanova {

class Sushibar_FoodObject : public engine::Component {
    SAKANOVA_COMPONENT(Sushibar_FoodObject)
  public:
    // The dish in the slot; None when the slot is empty.
    PickupObjectType SushiType = PickupObjectType::None;

    virtual void Initialize() { SushiType = PickupObjectType::None; }
    // Puts a dish of `type` into the slot, its plate shown or hidden.
    virtual void SetDish(PickupObjectType type, bool showPlate) {
        (void)showPlate;
        SushiType = type;
    }
};

}  // namespace sakanova
