/*
 * Asks the manager to close popups, once the exit button is wired and shown.
 */
#include "game/ui/UIPopup.h"

#include "game/ui/UIManager.h"

namespace sakanova {

void UIPopup::OnClickExit() {
    if (!m_exitButtonWired || !m_exitButton) return;
    UIManager::instance()->SetPopup(PopupType::None, {}, true);
}

}  // namespace sakanova
