#pragma once
// A farm field's ripe crops. The crops stay where they grew; a carrier is handed a fresh
// copy of the crop and the field grows the crop again.
#include <functional>

#include "game/stacks/IngredientsObjectStack.h"

namespace sakanova {

class FarmObjectStack : public IngredientsObjectStack {
    SAKANOVA_COMPONENT(FarmObjectStack)
  public:
    using HarvestAction = std::function<void(PickupObject* crop)>;
    HarvestAction m_harvestAction;
    int m_slotCount = 0;  // crop places in the field, set by the farm

    using IngredientsObjectStack::Initialize;  // the pile's own start stays callable
    void Initialize(HarvestAction harvestAction) { m_harvestAction = std::move(harvestAction); }
    bool Max() const override { return StackCount() > m_slotCount; }
    int RemainCount() const override { return m_slotCount - StackCount(); }
    engine::Transform* LastTransform() const override { return StackBase(); }
    // Only remembers the ripe crop; it keeps its place in the field.
    void AddStack(PickupObject* item, bool direct) override;
    void Pickup(PickupObject* item, WorkerController* worker) override;
    ServingPile ServingPileKind() const override { return ServingPile::Catch; }

    static void Reflect(engine::FieldTable<FarmObjectStack>& t);

  protected:
    // The first crop goes at once, then one per interval. The timer starts at 0, not −1:
    // from −1 the interval added each frame would take five frames to lift it above 0, and
    // a whole field would go one crop a frame.
    float EnterTimer() const override { return 0; }
};

}  // namespace sakanova
