#pragma once
// The whole tuna on a tuna table. It takes one tuna from a carrier, shows its slices and
// loses one per slice the tuna chef cuts; when the last is cut the bare fish stays on show
// and the table takes the next tuna, which replaces it.
#include <string>

#include "engine/scene/ObjectRef.h"
#include "game/stacks/ObjectStack.h"

namespace sakanova {

class Sushibar_TableTuna;

class TunaStack : public ObjectStack {
    SAKANOVA_COMPONENT(TunaStack)
  public:
    int m_remainTunaCount = 0;
    engine::ObjectRef<PickupObject> m_remainsTuna;  // the bare tuna of the last one, still shown
    engine::ObjectRef<Sushibar_TableTuna> m_sushibarTuna;
    std::string m_audio = "Drop";
    float m_audioStartTime = 0;

    int RemainTunaCount() const { return m_remainTunaCount; }
    using ObjectStack::Initialize;  // the pile's own start stays callable
    void Initialize(Sushibar_TableTuna* table);
    // A tuna with slices left is on the table.
    bool Max() const override { return !stackList.empty(); }
    int RemainCount() const override { return Max() ? 0 : 1; }
    engine::Transform* LastTransform() const override { return StackBase(); }
    // The new tuna replaces the bare remains, lies on the base point and shows every slice.
    void AddStack(PickupObject* item, bool direct) override;
    // The tuna being cut; it stays in the pile.
    PickupObject* GetTuna() override;
    // A tuna is never handed back to a carrier.
    void Pickup(PickupObject* item, WorkerController* worker) override {
        (void)item;
        (void)worker;
    }
    void Update() override { TakeFromCarriers(); }

    // Shows `count` slices and saves the count; none left makes the tuna bare remains.
    void SetTunaCount(int count);
    // One slice cut.
    void CookComplete() { SetTunaCount(m_remainTunaCount - 1); }

    static void Reflect(engine::FieldTable<TunaStack>& t);

  protected:
    PickupObject* SelectFromCarrier(Stack& carrierPile) override { return carrierPile.GetTuna(); }
    void PlayDropSound() override;
};

}  // namespace sakanova
