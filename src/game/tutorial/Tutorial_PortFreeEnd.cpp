#include "game/tutorial/Tutorial_PortFreeEnd.h"

#include "engine/scene/Reflect.h"
#include "game/save/UserDataManager.h"
#include "game/tutorial/GuideContext.h"
#include "game/tutorial/GuideRegistry.h"

namespace sakanova {

void Tutorial_PortFreeEnd::Reflect(engine::FieldTable<Tutorial_PortFreeEnd>& t) {
    t.Inherit<Tutorial>();
}

SAKANOVA_REGISTER_COMPONENT(Tutorial_PortFreeEnd)
SAKANOVA_REGISTER_GUIDE(GuideType::T_PortFreeEnd, [](const GuideContext& g) -> Tutorial* {
    return g.script->AddComponent<Tutorial_PortFreeEnd>();
})

// Reports success at once so the script goes on; the effect follows on the next frame.
void Tutorial_PortFreeEnd::Execute() {
    SetEnabled(true);
    Success();
}

void Tutorial_PortFreeEnd::Update() {
    SetEnabled(false);
    UserDataManager* user = UserDataManager::instance();
    if (!user->Port()) user->SetPort(true);
}

}  // namespace sakanova
