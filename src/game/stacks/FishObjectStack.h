#pragma once
// The catch beside a fishing seat. Carriers take fish from it; every fish taken leaves the
// seat's saved catch, so the saved count always equals the pile.
#include "engine/scene/ObjectRef.h"
#include "game/stacks/IngredientsObjectStack.h"

namespace sakanova {

class FishingSeat;

class FishObjectStack : public IngredientsObjectStack {
    SAKANOVA_COMPONENT(FishObjectStack)
  public:
    engine::ObjectRef<FishingSeat> m_parentSeat;

    ServingPile ServingPileKind() const override { return ServingPile::Catch; }
    void Pickup(PickupObject* item, WorkerController* worker) override;

    static void Reflect(engine::FieldTable<FishObjectStack>& t);
};

}  // namespace sakanova
