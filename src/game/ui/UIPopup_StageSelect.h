#pragma once
// The stage list: one row per stage the stage table lists. Choosing a stage the player may go
// to hands it to the opening's callback (the travel spot's departure) or travels at once.
#include <functional>
#include <vector>

#include "game/ui/UIItem_StageSelect.h"
#include "game/ui/UIPopup.h"

namespace sakanova {

class UIPopup_StageSelect : public UIPopup {
  public:
    // Rows beyond this many stages are never made, whatever the table says.
    static constexpr int kMaxRows = 100;

    UIPopup_StageSelect() : UIPopup(PopupType::StageSelect) {}
    void Initialize() override;
    void OnEnter(const UIParams& params) override;
    // The choice of a row. The stage in play, a stage the table does not offer and one the
    // player has not opened are refused and the list stays open.
    void SelectStage(int no);
    // Whether SelectStage would go to stage `no`.
    static bool CanTravelTo(int no);

    std::vector<UIItem_StageSelect> m_uIItemStageSelects;
    std::function<void(int)> callback;
};

}  // namespace sakanova
