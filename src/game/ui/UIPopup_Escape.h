#pragma once
// The quit question. Asking it counts as the player's last visit, so offline earnings run
// from that moment even if the player stays.
#include "game/ui/UIPopup.h"

namespace sakanova {

class UIPopup_Escape : public UIPopup {
  public:
    UIPopup_Escape() : UIPopup(PopupType::Escape) {}
    void OnEnter(const UIParams& params) override;
    void OnClickQuit();
};

}  // namespace sakanova
