#include "game/tutorial/Tutorial_CookComplete.h"

#include "game/save/UserDataManager.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_CookComplete)

void Tutorial_CookComplete::Update() {
    if (UserDataManager::instance()->GetFoodList().empty()) return;
    SetEnabled(false);
    Success();
}

}  // namespace sakanova
