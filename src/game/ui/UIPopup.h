#pragma once
// A modal panel over the HUD. The manager owns one of each kind, initialises it once and shows
// it through SetPopup, which calls OnEnter with the opening's parameters. Closing is always
// the manager's doing; a popup hears of it through OnHidden, whatever the reason.
#include "game/core/Enums.h"
#include "game/ui/UIParams.h"

namespace sakanova {

class UIPopup {
  public:
    explicit UIPopup(PopupType type) : m_type(type) {}
    virtual ~UIPopup() = default;

    // Wires the exit button: a tap closes every popup.
    virtual void Initialize() { m_exitButtonWired = true; }
    virtual void OnEnter(const UIParams& params) { (void)params; }
    virtual void OnExit() {}
    // The exit button's tap.
    virtual void OnClickExit();
    // The popup was shown and is hidden now: by its buttons, another popup, the back key.
    virtual void OnHidden() {}

    PopupType Type() const { return m_type; }
    bool shown = false;
    bool m_exitButton = true;  // the exit button is shown
    float bottom = 0;          // the bottom-left offset of the popup's rectangle

  protected:
    bool m_exitButtonWired = false;

  private:
    PopupType m_type;
};

}  // namespace sakanova
