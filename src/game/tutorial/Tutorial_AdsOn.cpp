#include "game/tutorial/Tutorial_AdsOn.h"

#include "engine/scene/Reflect.h"
#include "game/services/AdsManager.h"
#include "game/tutorial/GuideContext.h"
#include "game/tutorial/GuideRegistry.h"

namespace sakanova {

void Tutorial_AdsOn::Reflect(engine::FieldTable<Tutorial_AdsOn>& t) {
    t.Inherit<Tutorial>();
}

SAKANOVA_REGISTER_COMPONENT(Tutorial_AdsOn)
SAKANOVA_REGISTER_GUIDE(GuideType::T_AdsOn, [](const GuideContext& g) -> Tutorial* {
    return g.script->AddComponent<Tutorial_AdsOn>();
})

// Reports success at once so the script goes on; the effect follows on the next frame.
void Tutorial_AdsOn::Execute() {
    m_executed = true;
    SetEnabled(true);
    Success();
}

void Tutorial_AdsOn::StepEnded() {
    if (!m_executed) SetEnabled(true);
}

void Tutorial_AdsOn::Update() {
    SetEnabled(false);
    AdsManager::instance()->SetInterstitial(true);
}

}  // namespace sakanova
