#pragma once
// One button of the in-game grid: an inactive and an active look and a two-digit minute and
// second countdown. The front end draws it and taps it through Click.
#include <functional>
#include <string>

#include "game/ui/GridButtonType.h"

namespace sakanova {

class UIItem_GridButton {
  public:
    virtual ~UIItem_GridButton() = default;

    void Initialize(GridButtonType type, std::function<void(GridButtonType)> onClick);
    void SetActive(bool active) { m_shown = active; }
    bool Shown() const { return m_shown; }
    virtual void SetState(bool activate);
    // The countdown: whole minutes and the seconds left over, two digits each.
    void SetPartTime(float seconds);
    void Click();

    GridButtonType Type() const { return m_type; }
    std::string m_minuteText = "00", m_secondText = "00";
    bool m_deactiveObject = true, m_activeObject = false;

  private:
    GridButtonType m_type = GridButtonType::None;
    std::function<void(GridButtonType)> m_onClick;
    bool m_shown = true;
};

// The boost button also has a free look for the player's first boost.
class UIItem_GridButtonBoost : public UIItem_GridButton {
  public:
    void SetState(bool activate) override;
    bool m_freeObject = false;
};

}  // namespace sakanova
