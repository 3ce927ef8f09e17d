#include "game/tutorial/Tutorial_StackCheck.h"

#include "game/stacks/ObjectStack.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_StackCheck)

void Tutorial_StackCheck::Reflect(engine::FieldTable<Tutorial_StackCheck>& t) {
    t.Inherit<Tutorial>();
    t.Field("m_stack", &Tutorial_StackCheck::m_stack);
    t.Field("m_minimumStackCount", &Tutorial_StackCheck::m_minimumStackCount);
}

void Tutorial_StackCheck::Set(ObjectStack* stack, int minimumStackCount) {
    m_stack.Reset(stack);
    m_minimumStackCount = minimumStackCount;
}

void Tutorial_StackCheck::Update() {
    const ObjectStack* pile = m_stack.Get();
    if (pile && pile->StackCount() < m_minimumStackCount) return;
    SetEnabled(false);
    Success();
}

}  // namespace sakanova
