/*
 * Takes a hidden arrow, shows it when the pile first holds something, keeps it on the top item and
 * succeeds when the pile is empty again. m_shown separates a pile not yet filled from one that has
 * been emptied.
 */
#include "game/tutorial/Tutorial_GuideArrow_StackPull.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "game/stacks/Stack.h"
#include "game/tutorial/GuideContext.h"
#include "game/tutorial/GuideRegistry.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_GuideArrow_StackPull)
SAKANOVA_REGISTER_GUIDE(GuideType::T_GuideArrow_StackPull, [](const GuideContext& g) -> Tutorial* {
    auto* c = g.script->AddComponent<Tutorial_GuideArrow_StackPull>();
    c->Set(g.TargetPile(false));
    return c;
})

void Tutorial_GuideArrow_StackPull::Reflect(engine::FieldTable<Tutorial_GuideArrow_StackPull>& t) {
    t.Inherit<Tutorial_GuideArrow>();
    t.Field("m_stack", &Tutorial_GuideArrow_StackPull::m_stack);
}

void Tutorial_GuideArrow_StackPull::Execute() {
    engine::Transform* pile = m_target.Get();
    m_stack.Reset(pile ? pile->gameObject()->GetComponent<Stack>() : nullptr);
    m_shown = false;
    if (!m_stack.Get()) {
        engine::Log::Write("Tutorial_GuideArrow_StackPull : no pile to point at, the script goes on");
        Success();
        return;
    }
    Tutorial_GuideArrow::Execute();
    // Taken now but kept hidden, as the pile may still be empty; Update shows it.
    ShowArrow(false);
    SetEnabled(true);
}

// Shown once something lies on the pile, over its top item; done when the player has emptied it.
void Tutorial_GuideArrow_StackPull::Update() {
    const Stack* pile = m_stack.Get();
    int count = pile ? pile->StackCount() : 0;
    // Counts of 0, 2, 1, 0 over four updates give: still hidden, shown, moved to the new top,
    // success.
    if (pile && !m_shown) {
        m_shown = count > 0;
        if (m_shown) {
            ShowArrow(true);
            ArrowFollows(pile->LastTransform());
        }
        return;
    }
    if (pile && count > 0) {
        // The top item changes as the pile grows or shrinks, so the arrow is aimed again on each
        // update.
        ArrowFollows(pile->LastTransform());
        return;
    }
    // Reached when the shown pile is empty, or at any time once the pile itself is gone.
    SetEnabled(false);
    Success();
}

}  // namespace sakanova
