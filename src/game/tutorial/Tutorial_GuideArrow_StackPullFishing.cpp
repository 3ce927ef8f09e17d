/*
 * Takes a hidden arrow, shows it when the pile first holds something, then compares the count with
 * that of the previous update and succeeds on the first drop. m_prevStackCount carries the count
 * from one update to the next and has meaning only once m_shown is set.
 */
#include "game/tutorial/Tutorial_GuideArrow_StackPullFishing.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "game/stacks/Stack.h"
#include "game/tutorial/GuideContext.h"
#include "game/tutorial/GuideRegistry.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_GuideArrow_StackPullFishing)
SAKANOVA_REGISTER_GUIDE(GuideType::T_GuideArrow_StackPull_Fishing, [](const GuideContext& g) -> Tutorial* {
    auto* c = g.script->AddComponent<Tutorial_GuideArrow_StackPullFishing>();
    c->Set(g.TargetPile(false));
    return c;
})

void Tutorial_GuideArrow_StackPullFishing::Reflect(
    engine::FieldTable<Tutorial_GuideArrow_StackPullFishing>& t) {
    t.Inherit<Tutorial_GuideArrow>();
    t.Field("m_stack", &Tutorial_GuideArrow_StackPullFishing::m_stack);
}

void Tutorial_GuideArrow_StackPullFishing::Execute() {
    engine::Transform* pile = m_target.Get();
    m_stack.Reset(pile ? pile->gameObject()->GetComponent<Stack>() : nullptr);
    // Both are reset so that a repeated run waits for a filled pile again and does not compare
    // with an old count.
    m_shown = false;
    m_prevStackCount = 0;
    if (!m_stack.Get()) {
        engine::Log::Write("Tutorial_GuideArrow_StackPullFishing : no pile to point at, the script goes on");
        Success();
        return;
    }
    Tutorial_GuideArrow::Execute();
    ShowArrow(false);
    SetEnabled(true);
}

// Done as soon as the player takes one fish, even while more are still caught.
void Tutorial_GuideArrow_StackPullFishing::Update() {
    const Stack* pile = m_stack.Get();
    int count = pile ? pile->StackCount() : 0;
    if (pile && !m_shown) {
        if (count > 0) {
            m_shown = true;
            // The count at the moment of showing is the first one to compare with; without it, the
            // zero from Execute would let a pile emptied right afterwards pass as unchanged.
            m_prevStackCount = count;
            ShowArrow(true);
            ArrowFollows(pile->LastTransform());
        }
        return;
    }
    // Shown at 2, a rise to 3 moves the arrow to the new top and stores 3; a fall back to 2 is
    // then below 3 and ends the entry, though two remain.
    if (pile && count >= m_prevStackCount) {
        if (count > m_prevStackCount) ArrowFollows(pile->LastTransform());
        m_prevStackCount = count;
        return;
    }
    SetEnabled(false);
    Success();
}

}  // namespace sakanova
