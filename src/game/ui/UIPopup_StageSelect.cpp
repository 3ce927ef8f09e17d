/*
 * Builds the stage rows once and refreshes them on each opening. A row's tap arrives in
 * SelectStage, which checks the stage, passes it to the callback or the game manager, and then
 * closes the popup.
 */
#include "game/ui/UIPopup_StageSelect.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "game/core/GameManager.h"
#include "game/data/DataManager.h"
#include "game/save/UserDataManager.h"
#include "game/ui/UIManager.h"

namespace sakanova {

void UIPopup_StageSelect::Initialize() {
    UIPopup::Initialize();
    DataManager* data = DataManager::TryInstance();
    int rows = std::clamp(data ? data->HighestListedStage() : 0, 0, kMaxRows);
    m_uIItemStageSelects.assign(static_cast<size_t>(rows), UIItem_StageSelect{});
    // Row 0 is stage 1. The rows keep a pointer to this popup, so it must not be moved or copied.
    for (int i = 0; i < rows; ++i)
        m_uIItemStageSelects[static_cast<size_t>(i)].Initialize(i + 1, [this](int no) { SelectStage(no); });
}

void UIPopup_StageSelect::OnEnter(const UIParams& params) {
    // Cleared first, so an opening without a callback does not reuse the previous one.
    callback = nullptr;
    if (!params.empty())
        if (const auto* fn = std::get_if<std::function<void(int)>>(&params.front())) callback = *fn;
    for (UIItem_StageSelect& row : m_uIItemStageSelects) row.Set();
}

bool UIPopup_StageSelect::CanTravelTo(int no) {
    GameManager* gm = GameManager::TryInstance();
    DataManager* data = DataManager::TryInstance();
    UserDataManager* user = UserDataManager::TryInstance();
    if (!gm || no == gm->CurrentStageNo) return false;
    return data && data->IsStageOpen(no) && user && user->IsStageOpen(no);
}

void UIPopup_StageSelect::SelectStage(int no) {
    GameManager* gm = GameManager::TryInstance();
    // The stage in play is turned away before CanTravelTo, so that tap is not logged.
    if (!gm || no == gm->CurrentStageNo) return;
    if (!CanTravelTo(no)) {
        // A closed or locked row is only a picture of what is to come.
        engine::Log::Write("StageSelect : stage " + std::to_string(no) + " is not open to the player");
        return;
    }
    // The copy keeps the function alive even if the call replaces the member.
    auto chosen = callback;
    if (chosen)
        chosen(no);
    else
        gm->Travel(no);
    UIManager::instance()->SetPopup(PopupType::None, {}, true);
}

}  // namespace sakanova
