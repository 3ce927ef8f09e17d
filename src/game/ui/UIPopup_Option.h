#pragma once
// The options: sound and vibration toggles (saved at once), the privacy-policy page, and the
// hidden gesture on the popup's top corners that switches developer mode.
#include "game/ui/DeveloperGesture.h"
#include "game/ui/UIPopup.h"

namespace sakanova {

class UIPopup_Option : public UIPopup {
  public:
    UIPopup_Option() : UIPopup(PopupType::Option) {}
    void Initialize() override;
    void OnEnter(const UIParams& params) override;
    // The back key's way out: only this popup closes.
    void Escape();
    void SetSound();
    void SetHaptic();

    void OnClickSound();
    void OnClickHaptic();
    void OnClickPrivacyPolicy();
    // A tap on one of the hidden corner areas (DeveloperGesture::Area).
    void OnTapHiddenArea(int area);

    // The on (index 0) and off (index 1) looks of each toggle.
    bool img_sounds[2] = {true, false};
    bool img_haptics[2] = {true, false};

  private:
    DeveloperGesture m_gesture;
};

}  // namespace sakanova
