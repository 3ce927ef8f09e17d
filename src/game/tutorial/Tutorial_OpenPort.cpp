#include "game/tutorial/Tutorial_OpenPort.h"

#include "engine/scene/Reflect.h"
#include "game/stage/Stage.h"
#include "game/tutorial/GuideContext.h"
#include "game/tutorial/GuideRegistry.h"

namespace sakanova {

void Tutorial_OpenPort::Reflect(engine::FieldTable<Tutorial_OpenPort>& t) {
    t.Inherit<Tutorial>();
}

SAKANOVA_REGISTER_COMPONENT(Tutorial_OpenPort)
SAKANOVA_REGISTER_GUIDE(GuideType::T_OpenPort, [](const GuideContext& g) -> Tutorial* {
    return g.script->AddComponent<Tutorial_OpenPort>();
})

// Reports success at once so the script goes on; the effect follows on the next frame.
void Tutorial_OpenPort::Execute() {
    m_executed = true;
    SetEnabled(true);
    Success();
}

void Tutorial_OpenPort::StepEnded() {
    if (!m_executed) SetEnabled(true);
}

void Tutorial_OpenPort::Update() {
    SetEnabled(false);
    if (Stage* stage = OwnerStage()) stage->SetPort();
}

}  // namespace sakanova
