/*
 * Holds the tutorial script until a stack has enough items. The factory finds the stack under the
 * guide's target, Execute in the header switches polling on, and Update switches it off before
 * reporting success.
 */
#include "game/tutorial/Tutorial_StackCheck.h"

#include "engine/scene/Reflect.h"
#include "game/stacks/ObjectStack.h"
#include "game/tutorial/GuideContext.h"
#include "game/tutorial/GuideRegistry.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_StackCheck)
SAKANOVA_REGISTER_GUIDE(GuideType::T_StackCheck, [](const GuideContext& g) -> Tutorial* {
    auto* c = g.script->AddComponent<Tutorial_StackCheck>();
    engine::Transform* t = g.Target();
    c->Set(t ? t->gameObject()->GetComponentInChildren<ObjectStack>(true) : nullptr, 1);
    return c;
})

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
    // No stack counts as done, so a missing target cannot hold the script; with minimum 1, count 0
    // waits and count 1 passes.
    if (pile && pile->StackCount() < m_minimumStackCount) return;
    SetEnabled(false);
    Success();
}

}  // namespace sakanova
