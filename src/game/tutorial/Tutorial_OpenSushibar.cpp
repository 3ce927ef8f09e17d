#include "game/tutorial/Tutorial_OpenSushibar.h"

#include "engine/scene/Reflect.h"
#include "game/core/VariableManager.h"
#include "game/stage/Stage.h"
#include "game/tutorial/GuideContext.h"
#include "game/tutorial/GuideRegistry.h"

namespace sakanova {

void Tutorial_OpenSushibar::Reflect(engine::FieldTable<Tutorial_OpenSushibar>& t) {
    t.Inherit<Tutorial>();
}

SAKANOVA_REGISTER_COMPONENT(Tutorial_OpenSushibar)
SAKANOVA_REGISTER_GUIDE(GuideType::T_OpenSushibar, [](const GuideContext& g) -> Tutorial* {
    return g.script->AddComponent<Tutorial_OpenSushibar>();
})

// Reports success at once so the script goes on; the effect follows on the next frame.
void Tutorial_OpenSushibar::Execute() {
    m_executed = true;
    SetEnabled(true);
    Success();
}

void Tutorial_OpenSushibar::StepEnded() {
    if (!m_executed) SetEnabled(true);
}

void Tutorial_OpenSushibar::Update() {
    // Some builds keep the bar closed by a tuning switch; the entry waits for it.
    if (!VariableManager::instance()->SushibarOpen) return;
    SetEnabled(false);
    if (Stage* stage = OwnerStage()) stage->OpenSushibar();
}

}  // namespace sakanova
