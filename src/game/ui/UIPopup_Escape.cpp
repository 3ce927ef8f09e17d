/*
 * Stores the engine clock's time as the last visit on opening, if user data exists, and leaves
 * quitting to the manager.
 */
#include "game/ui/UIPopup_Escape.h"

#include "engine/Engine.h"
#include "game/save/UserDataManager.h"
#include "game/ui/UIManager.h"

namespace sakanova {

void UIPopup_Escape::OnEnter(const UIParams&) {
    if (UserDataManager* user = UserDataManager::TryInstance())
        user->SetLastConnectTime(engine::Engine::Current()->clock().Now());
}

void UIPopup_Escape::OnClickQuit() {
    UIManager::instance()->QuitGame();
}

}  // namespace sakanova
