#pragma once
// The rating request: pick one to five stars, then submit. More than three stars closes the
// popup and opens the store page; fewer thanks the player and waits for the exit button.
#include "game/ui/UIPopup.h"

namespace sakanova {

class UIPopup_Rating : public UIPopup {
  public:
    UIPopup_Rating() : UIPopup(PopupType::Rating) {}
    void Initialize() override;
    void OnEnter(const UIParams& params) override;
    void OnClickStar(int n);
    void OnClickSubmit();

    bool m_starImages[5] = {false, false, false, false, false};
    bool m_tkObject = false;
    bool m_unableBtn = true;
    bool m_submitBtn = false;
    bool m_rating = true;
    int m_starCount = 0;
};

}  // namespace sakanova
