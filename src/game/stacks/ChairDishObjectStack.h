#pragma once
// The dirty plates a chair's customers leave. Carriers clear it; while it is full a
// "DishStack" bubble asks for that, and the chair is served nothing. Its count is saved after
// every change, so a reload lays the same plates back.
#include <string>

#include "engine/scene/ObjectRef.h"
#include "game/stacks/ObjectStack.h"

namespace sakanova {

class ChairSeat;

class ChairDishObjectStack : public ObjectStack {
    SAKANOVA_COMPONENT(ChairDishObjectStack)
  public:
    engine::ObjectRef<ChairSeat> m_parentChair;
    std::string m_audio = "Drop";
    float m_audioStartTime = 0;
    // The thought bubble shown over the pile ("DishStack"), or empty.
    mutable std::string m_think;

    static int MaxCount();
    // Asking shows the bubble when the pile is full and none is shown yet.
    bool Max() const override;
    int RemainCount() const override { return MaxCount() - StackCount(); }
    // Lays back the chair's saved plates.
    void Initialize() override;
    void AddStack(PickupObject* item, bool direct) override;
    void Pickup(PickupObject* item, WorkerController* worker) override;
    ServingPile ServingPileKind() const override { return ServingPile::ChairDish; }

    static void Reflect(engine::FieldTable<ChairDishObjectStack>& t);

  private:
    void SaveCount();
};

}  // namespace sakanova
