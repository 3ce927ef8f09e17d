/*
 * Takes the arrow for the target, then polls the PayToOpen component found on the same object and
 * succeeds once it is open, which returns the arrow through the base class.
 */
#include "game/tutorial/Tutorial_GuideArrow_PayToOpen.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "game/progress/PayToOpen.h"
#include "game/tutorial/GuideContext.h"
#include "game/tutorial/GuideRegistry.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_GuideArrow_PayToOpen)
SAKANOVA_REGISTER_GUIDE(GuideType::T_GuideArrow_PayToOpen, [](const GuideContext& g) -> Tutorial* {
    auto* c = g.script->AddComponent<Tutorial_GuideArrow_PayToOpen>();
    c->Set(g.Target());
    return c;
})

void Tutorial_GuideArrow_PayToOpen::Reflect(engine::FieldTable<Tutorial_GuideArrow_PayToOpen>& t) {
    t.Inherit<Tutorial_GuideArrow>();
    t.Field("m_payToOpen", &Tutorial_GuideArrow_PayToOpen::m_payToOpen);
}

void Tutorial_GuideArrow_PayToOpen::Execute() {
    engine::Transform* target = m_target.Get();
    // The factory sets just the transform, so the component is looked up here, at the start. No
    // target and no such component end the same way: logged and passed.
    m_payToOpen.Reset(target ? target->gameObject()->GetComponent<PayToOpen>() : nullptr);
    if (!m_payToOpen.Get()) {
        engine::Log::Write("Tutorial_GuideArrow_PayToOpen : no spot to point at, the script goes on");
        Success();
        return;
    }
    Tutorial_GuideArrow::Execute();
    SetEnabled(true);
}

void Tutorial_GuideArrow_PayToOpen::Update() {
    PayToOpen* spot = m_payToOpen.Get();
    // A spot that no longer exists counts as done, so the script does not wait on it forever.
    if (spot && !spot->Open) return;
    SetEnabled(false);
    Success();
}

}  // namespace sakanova
