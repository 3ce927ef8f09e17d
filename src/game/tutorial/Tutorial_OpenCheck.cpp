/*
 * Polls one PayToOpen spot without any arrow and succeeds once it is open; a spot opened earlier
 * passes on the first update.
 */
#include "game/tutorial/Tutorial_OpenCheck.h"

#include "engine/scene/Reflect.h"
#include "game/progress/PayToOpen.h"
#include "game/tutorial/GuideContext.h"
#include "game/tutorial/GuideRegistry.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_OpenCheck)
SAKANOVA_REGISTER_GUIDE(GuideType::T_OpenCheck, [](const GuideContext& g) -> Tutorial* {
    auto* c = g.script->AddComponent<Tutorial_OpenCheck>();
    c->m_target.Reset(g.TargetComponent<PayToOpen>());
    return c;
})

void Tutorial_OpenCheck::Reflect(engine::FieldTable<Tutorial_OpenCheck>& t) {
    t.Inherit<Tutorial>();
    t.Field("m_target", &Tutorial_OpenCheck::m_target);
}

void Tutorial_OpenCheck::Update() {
    PayToOpen* spot = m_target.Get();
    // A spot missing from the start or gone later counts as open, so the script moves on.
    if (spot && !spot->Open) return;
    SetEnabled(false);
    Success();
}

}  // namespace sakanova
