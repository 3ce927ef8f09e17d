#pragma once
// Waits until a pile holds at least a number of items.
#include "engine/scene/ObjectRef.h"
#include "game/tutorial/Tutorial.h"

namespace sakanova {

class ObjectStack;

class Tutorial_StackCheck : public Tutorial {
    SAKANOVA_COMPONENT(Tutorial_StackCheck)
  public:
    engine::ObjectRef<ObjectStack> m_stack;
    int m_minimumStackCount = 1;

    void Set(ObjectStack* stack, int minimumStackCount = 1);
    void Execute() override { SetEnabled(true); }
    void Update() override;

    static void Reflect(engine::FieldTable<Tutorial_StackCheck>& t);
};

}  // namespace sakanova
