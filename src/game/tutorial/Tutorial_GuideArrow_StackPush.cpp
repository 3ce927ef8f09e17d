/*
 * Shows its arrow from the start, over an empty pile, and succeeds on the first update that finds
 * something on it; the base class then returns the arrow.
 */
#include "game/tutorial/Tutorial_GuideArrow_StackPush.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "game/stacks/Stack.h"
#include "game/tutorial/GuideContext.h"
#include "game/tutorial/GuideRegistry.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_GuideArrow_StackPush)
SAKANOVA_REGISTER_GUIDE(GuideType::T_GuideArrow_StackPush, [](const GuideContext& g) -> Tutorial* {
    auto* c = g.script->AddComponent<Tutorial_GuideArrow_StackPush>();
    c->Set(g.TargetPile(true));
    return c;
})

void Tutorial_GuideArrow_StackPush::Reflect(engine::FieldTable<Tutorial_GuideArrow_StackPush>& t) {
    t.Inherit<Tutorial_GuideArrow>();
    t.Field("m_stack", &Tutorial_GuideArrow_StackPush::m_stack);
}

void Tutorial_GuideArrow_StackPush::Execute() {
    engine::Transform* pile = m_target.Get();
    // The pile is looked up on the target's own object, and a failed lookup passes the entry.
    m_stack.Reset(pile ? pile->gameObject()->GetComponent<Stack>() : nullptr);
    if (!m_stack.Get()) {
        engine::Log::Write("Tutorial_GuideArrow_StackPush : no pile to point at, the script goes on");
        Success();
        return;
    }
    Tutorial_GuideArrow::Execute();
    // ArrowFollows ignores a null transform, so with no such transform the arrow stays on the
    // target it was taken for.
    ArrowFollows(m_stack.Get()->LastTransform());
    SetEnabled(true);
}

void Tutorial_GuideArrow_StackPush::Update() {
    const Stack* pile = m_stack.Get();
    // One item is enough. A pile filled beforehand passes on the first update, and a pile that has
    // gone ends the wait as well.
    if (pile && pile->StackCount() <= 0) {
        ArrowFollows(pile->LastTransform());
        return;
    }
    SetEnabled(false);
    Success();
}

}  // namespace sakanova
