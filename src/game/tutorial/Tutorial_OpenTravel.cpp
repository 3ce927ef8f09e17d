#include "game/tutorial/Tutorial_OpenTravel.h"

#include "engine/scene/Reflect.h"
#include "game/save/UserDataManager.h"
#include "game/stage/Stage.h"
#include "game/tutorial/GuideContext.h"
#include "game/tutorial/GuideRegistry.h"

namespace sakanova {

void Tutorial_OpenTravel::Reflect(engine::FieldTable<Tutorial_OpenTravel>& t) {
    t.Inherit<Tutorial>();
}

SAKANOVA_REGISTER_COMPONENT(Tutorial_OpenTravel)
SAKANOVA_REGISTER_GUIDE(GuideType::T_OpenTravel, [](const GuideContext& g) -> Tutorial* {
    return g.script->AddComponent<Tutorial_OpenTravel>();
})

// Reports success at once so the script goes on; the effect follows on the next frame.
void Tutorial_OpenTravel::Execute() {
    m_executed = true;
    SetEnabled(true);
    Success();
}

void Tutorial_OpenTravel::StepEnded() {
    if (!m_executed) SetEnabled(true);
}

void Tutorial_OpenTravel::Update() {
    SetEnabled(false);
    UserDataManager* user = UserDataManager::instance();
    // The HUD's travel button joins with the in-game interface.
    if (!user->Travel()) user->SetTravel(true);
    if (Stage* stage = OwnerStage()) stage->SetTravel(true);
}

}  // namespace sakanova
