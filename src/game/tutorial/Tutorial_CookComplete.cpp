/*
 * Polls the saved food list while enabled and succeeds on the first update that finds it filled,
 * so a list filled before the entry starts passes straight away.
 */
#include "game/tutorial/Tutorial_CookComplete.h"

#include "engine/scene/Reflect.h"
#include "game/save/UserDataManager.h"
#include "game/tutorial/GuideContext.h"
#include "game/tutorial/GuideRegistry.h"

namespace sakanova {

void Tutorial_CookComplete::Reflect(engine::FieldTable<Tutorial_CookComplete>& t) {
    t.Inherit<Tutorial>();
}

SAKANOVA_REGISTER_COMPONENT(Tutorial_CookComplete)
SAKANOVA_REGISTER_GUIDE(GuideType::T_CookComplete, [](const GuideContext& g) -> Tutorial* {
    return g.script->AddComponent<Tutorial_CookComplete>();
})

void Tutorial_CookComplete::Update() {
    if (UserDataManager::instance()->GetFoodList().empty()) return;
    // Switched off before reporting, so later frames do not report again.
    SetEnabled(false);
    Success();
}

}  // namespace sakanova
