#pragma once
// The staff overview: a row for each kind of part-time staff, all hired for good.
#include <array>

#include "game/ui/UIItem_PartTime.h"
#include "game/ui/UIPopup.h"

namespace sakanova {

class UIPopup_Employment : public UIPopup {
  public:
    UIPopup_Employment() : UIPopup(PopupType::Employment) {}
    void Initialize() override;
    void OnEnter(const UIParams& params) override;

    std::array<UIItem_PartTime, 3> m_uiitem_partTimes{UIItem_PartTime(CharacterType::Fishing),
                                                      UIItem_PartTime(CharacterType::Cooking),
                                                      UIItem_PartTime(CharacterType::Serving)};
    bool m_contractRenewalBtn = true;
};

}  // namespace sakanova
