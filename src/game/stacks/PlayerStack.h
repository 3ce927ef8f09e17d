#pragma once
// The boss's carried pile: it holds as many items as his carry upgrade allows and refuses
// the rest; each item taken gives a light haptic tick.
#include "game/stacks/JiggleStack.h"

namespace sakanova {

class PlayerStack : public JiggleStack {
    SAKANOVA_COMPONENT(PlayerStack)
  public:
    int Capacity() const;
    bool Max() const override { return StackCount() >= Capacity(); }
    int RemainCount() const override { return Capacity() - StackCount(); }
    void AddStack(PickupObject* item, bool direct) override;
    // Beyond the limit: a tuna handed over from the ship.
    void AddStackForce(PickupObject* item, bool direct);

    static void Reflect(engine::FieldTable<PlayerStack>& t);
};

}  // namespace sakanova
