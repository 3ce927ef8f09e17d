#pragma once
// The raw items waiting at a chef seat. It takes fish and produce from carriers up to the
// cook storage upgrade; a pile meant for one kind of fish leaves other kinds on the carrier.
// Every item it takes is counted in the save, so a reload puts the same items back.
#include <string>

#include "game/stacks/ObjectStack.h"

namespace sakanova {

class CookObjectStack : public ObjectStack {
    SAKANOVA_COMPONENT(CookObjectStack)
  public:
    PickupObjectType m_fishType = PickupObjectType::None;  // None takes any fish or produce
    std::string m_audio = "Drop";
    float m_audioStartTime = 0;

    // The cook storage upgrade of every chef seat, rounded half to even.
    static int Capacity();
    bool Max() const override { return StackCount() >= Capacity(); }
    int RemainCount() const override { return Capacity() - StackCount(); }
    // Adds and counts the item in the save.
    void AddStack(PickupObject* item, bool direct) override;
    // Adds without counting: the item came from the save.
    void AddStack_OnLoad(PickupObject* item, bool direct) { ObjectStack::AddStack(item, direct); }
    void Update() override { TakeFromCarriers(); }

    static void Reflect(engine::FieldTable<CookObjectStack>& t);

  protected:
    PickupObject* SelectFromCarrier(Stack& carrierPile) override;
    void PlayDropSound() override;
};

}  // namespace sakanova
