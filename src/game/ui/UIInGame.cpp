/*
 * Holds the state of the playing HUD: which buttons show, the grid buttons' states and times, and
 * the resets of the interaction gauge. Initialize wires the grid buttons to OnClickGridButton,
 * OnEnter refreshes what depends on saved flags, and Update polls only the ads-dependent buttons.
 * Clicks are passed on to the buff manager or open a popup through the UI manager.
 */
#include "game/ui/UIInGame.h"

#include "game/ui/UIWorldPanels.h"

#include "engine/log/Log.h"
#include "game/core/BuffManager.h"
#include "game/core/GameManager.h"
#include "game/core/VariableManager.h"
#include "game/save/UserDataManager.h"
#include "game/services/AdsManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIWorldPanels.h"

namespace sakanova {

namespace {
// None marks a character type without a grid button. Callers must test for it before GridButton,
// which uses the value as an array index unchecked.
GridButtonType ButtonOf(CharacterType type) {
    switch (type) {
        case CharacterType::Fishing:
            return GridButtonType::ParttimeFish;
        case CharacterType::Cooking:
            return GridButtonType::ParttimeCook;
        case CharacterType::Serving:
            return GridButtonType::ParttimeServer;
        default:
            return GridButtonType::None;
    }
}
}  // namespace

UIInGame::UIInGame() {
    // The slot index is the GridButtonType value, which GridButton relies on. The slots are filled
    // here because GridButton dereferences them without a null check.
    for (size_t i = 0; i < m_gridButtons.size(); ++i)
        m_gridButtons[i] = i == static_cast<size_t>(GridButtonType::Boost)
                               ? std::make_unique<UIItem_GridButtonBoost>()
                               : std::make_unique<UIItem_GridButton>();
}

UIInteraction* UIInGame::uIInteraction() const {
    UIManager* ui = UIManager::TryInstance();
    return ui ? &ui->uIInteraction() : nullptr;
}

void UIInGame::Initialize() {
    if (UIInteraction* gauge = uIInteraction()) {
        gauge->SetGauge(0);
        gauge->SetActive(false);
    }
    UserDataManager* user = UserDataManager::TryInstance();
    // The boost effect starts from the saved flag; without user data it starts off.
    m_boostEffect = user && user->Boost();
    for (size_t i = 0; i < m_gridButtons.size(); ++i)
        m_gridButtons[i]->Initialize(static_cast<GridButtonType>(i),
                                     [this](GridButtonType type) { OnClickGridButton(type); });
    ActivePartTimeHire();
    for (auto& button : m_gridButtons) button->SetState(false);
}

void UIInGame::OnEnter(const UIParams&) {
    if (UIInteraction* gauge = uIInteraction()) {
        gauge->SetGauge(0);
        gauge->SetActive(false);
    }
    // The travel button is read from the save here and not in Update, so a travel flag that
    // changes during play needs its own SetTravelBtn call to show.
    SetTravelBtn();
    SetAdsButton();
    // The boost look follows the saved flags: a free first boost shows as free again.
    if (!(UserDataManager::TryInstance() && UserDataManager::TryInstance()->Boost()))
        GridButton(GridButtonType::Boost).SetState(false);
}

void UIInGame::Update(float) {
    SetAdsButton();
}

void UIInGame::Clear() {
    if (UIInteraction* gauge = uIInteraction()) {
        gauge->SetGauge(0);
        gauge->SetActive(false);
    }
    // The shared world panels go first, then the hooks in the order they were added.
    UIWorldPanels::Clear();  // the pay panels, guide arrows and indicators of the stage left behind
    for (auto& hook : clearHooks)
        if (hook) hook();
}

void UIInGame::SetTravelBtn() {
    UserDataManager* user = UserDataManager::TryInstance();
    m_stageSelectBtn = user && user->Travel();
}

void UIInGame::SetAdsButton() {
    GameManager* gm = GameManager::TryInstance();
    AdsManager* ads = AdsManager::TryInstance();
    // On stage 1 both buttons wait until ads are enabled; on another stage they show regardless.
    // With neither manager present they stay hidden.
    bool show = (gm && gm->CurrentStageNo != 1) || (ads && ads->EnableAds());
    m_employmentBtn = show;
    GridButton(GridButtonType::Boost).SetActive(show);
}

void UIInGame::ActivePartTimeHire() {
    // Part-time staff are hired with the stage and never leave: nothing to hire from here.
    for (GridButtonType t :
         {GridButtonType::ParttimeFish, GridButtonType::ParttimeCook, GridButtonType::ParttimeServer})
        GridButton(t).SetActive(false);
}

void UIInGame::SetStatePartTimeHire(CharacterType type, bool active) {
    // Types that ButtonOf maps to None are ignored, here and in SetPartTime.
    if (GridButtonType b = ButtonOf(type); b != GridButtonType::None) GridButton(b).SetState(active);
}

void UIInGame::SetPartTime(CharacterType type, float seconds) {
    if (GridButtonType b = ButtonOf(type); b != GridButtonType::None) GridButton(b).SetPartTime(seconds);
}

void UIInGame::SetStateBuff(BuffType type, bool active) {
    // The boost is the one buff with a grid button, so other types change nothing here or in
    // SetBuffTime.
    if (type == BuffType::Boost) GridButton(GridButtonType::Boost).SetState(active);
}

void UIInGame::SetBuffTime(BuffType type, float seconds) {
    if (type == BuffType::Boost) GridButton(GridButtonType::Boost).SetPartTime(seconds);
}

void UIInGame::OnClickGridButton(GridButtonType type) {
    if (type != GridButtonType::Boost) return;  // part-time staff are always hired already
    // Running boost, free first boost, the video and one request at a time: the buff code's.
    BuffManager::instance()->RequestBoost();
}

void UIInGame::OnClickStageSelect() {
    // The click handler can be called while the button is hidden, so the flag that shows it also
    // decides whether the popup may open. OnClickEmployment does the same.
    if (!m_stageSelectBtn) return;
    UIManager::instance()->SetPopup(PopupType::StageSelect, {UIParam{}}, true);
}

void UIInGame::OnClickOption() {
    UIManager::instance()->SetPopup(PopupType::Option, {}, true);
}

void UIInGame::OnClickEmployment() {
    if (!m_employmentBtn) return;
    UIManager::instance()->SetPopup(PopupType::Employment, {}, true);
}

}  // namespace sakanova
