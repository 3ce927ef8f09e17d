/*
 * Creates the screens and popups and switches between them by index, so a slot's position must
 * equal the enum value used to look it up. SetUI deals with the roots and leaves popups alone;
 * SetPopup, HidePopup and BackKey deal with popups, and hiding goes through HidePopup so that
 * OnHidden runs. Visibility is a flag on each screen, set before its OnEnter. The money counter is
 * a scene object instead, created on demand.
 */
#include "game/ui/UIManager.h"

#include <sstream>

#include "engine/log/Log.h"
#include "engine/render/UILayer.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameManager.h"
#include "game/save/UserDataManager.h"
#include "game/ui/UIInGame.h"
#include "game/ui/UILoading.h"
#include "game/ui/UIPopup_Employment.h"
#include "game/ui/UIPopup_Escape.h"
#include "game/ui/UIPopup_OfflineEarning.h"
#include "game/ui/UIPopup_Option.h"
#include "game/ui/UIPopup_Rating.h"
#include "game/ui/UIPopup_StageSelect.h"

namespace sakanova {

namespace {
size_t Index(PopupType type) {
    return static_cast<size_t>(static_cast<int32_t>(type));
}
}  // namespace

UIManager::UIManager() {
    uis.push_back(std::make_unique<UILoading>());
    uis.push_back(std::make_unique<UIInGame>());
    // Sized by Income, so a popup type with a higher value needs a larger table. Slots not filled
    // below stay null.
    popups.resize(Index(PopupType::Income) + 1);
    popups[Index(PopupType::StageSelect)] = std::make_unique<UIPopup_StageSelect>();
    popups[Index(PopupType::Option)] = std::make_unique<UIPopup_Option>();
    popups[Index(PopupType::Employment)] = std::make_unique<UIPopup_Employment>();
    popups[Index(PopupType::Rating)] = std::make_unique<UIPopup_Rating>();
    popups[Index(PopupType::Escape)] = std::make_unique<UIPopup_Escape>();
    popups[Index(PopupType::Income)] = std::make_unique<UIPopup_OfflineEarning>();
}

UIManager::~UIManager() = default;

void UIManager::Load(std::function<void()> complete) {
    for (auto& root : uis)
        if (root) root->Initialize();
    for (auto& popup : popups)
        if (popup) popup->Initialize();
    // A counter created by this call was already initialized inside uIGlobal, so its Initialize
    // runs twice in that case.
    if (UIGlobal* global = uIGlobal()) global->Initialize();
    m_uIDebug.Initialize();
    m_uIDebug.Show();
    // Runs before Load returns and is not checked, so an empty function would throw.
    complete();
}

void UIManager::SetUI(GameStep step, const UIParams& params) {
    for (auto& root : uis)
        if (root) root->shown = false;
    // Set before OnEnter, so a screen that asks for CurrentUI while entering gets the new step.
    m_ui = step;
    size_t i = static_cast<size_t>(static_cast<int32_t>(step));
    if (i < uis.size() && uis[i]) {
        uis[i]->shown = true;
        uis[i]->OnEnter(params);
    }
}

UIPopup* UIManager::Popup(PopupType type) const {
    if (type == PopupType::None) return nullptr;
    size_t i = Index(type);
    return i < popups.size() ? popups[i].get() : nullptr;
}

bool UIManager::PopupShown(PopupType type) const {
    UIPopup* p = Popup(type);
    return p && p->shown;
}

void UIManager::HidePopup(PopupType type) {
    UIPopup* p = Popup(type);
    if (!p || !p->shown) return;
    // Cleared before OnHidden, so hiding the same popup again from there returns early instead of
    // recursing.
    p->shown = false;
    p->OnHidden();
}

void UIManager::SetPopup(PopupType type, const UIParams& params, bool allOff) {
    // This includes the popup about to open: if it was already shown, it gets OnHidden and then
    // OnEnter again.
    if (allOff)
        for (auto& popup : popups)
            if (popup && popup->shown) HidePopup(popup->Type());
    if (type == PopupType::None) return;
    UIPopup* p = Popup(type);
    if (!p) {
        engine::Log::Write("SetPopup : no popup of type " + std::to_string(static_cast<int32_t>(type)));
        return;
    }
    p->shown = true;
    p->OnEnter(params);
    UserDataManager* user = UserDataManager::TryInstance();
    if (!user || user->ABTest() != Mode::B) ApplyBottomInset();
}

void UIManager::OpenPopup(PopupType type, std::vector<int64_t> params) {
    UIParams p;
    for (int64_t v : params) p.emplace_back(v);
    SetPopup(type, p, true);
}

PopupType UIManager::OpenedPopup() const {
    // The test comes before the decrement, so the unsigned index runs from size - 1 down to 0 and
    // an empty list is skipped.
    for (size_t i = popups.size(); i-- > 0;)
        if (popups[i] && popups[i]->shown) return popups[i]->Type();
    return PopupType::None;
}

void UIManager::ApplyBottomInset() {
    engine::Log::Write("Get Banner Top Position Fail");
    // The marker is anchored to the canvas's bottom edge with no banner above it: its canvas
    // point is the bottom edge itself, so the inset is nothing.
    float bottom = 0;
    SetUIRect(bottom);
}

void UIManager::SetUIRect(float bottom) {
    std::ostringstream line;
    line << "Bottom Setting : " << bottom;
    engine::Log::Write(line.str());
    for (auto& root : uis)
        if (root) root->bottom = bottom;
    for (auto& popup : popups)
        if (popup) popup->bottom = bottom;
}

void UIManager::OpenURL(const std::string& url) {
    engine::Log::Write("OpenURL : " + url);
    // An empty address is logged but never reaches the opener.
    if (url.empty()) return;
    if (urlOpener && !urlOpener(url)) engine::Log::Write("OpenURL : the browser could not be started");
}

UIGlobal* UIManager::uIGlobal() {
    if (UIGlobal* global = m_uIGlobal.Get()) return global;
    engine::Engine* e = engine::Engine::Current();
    if (!e) return nullptr;
    engine::Scene& scene = e->scene();
    engine::UILayer* layer = engine::UILayer::Global(scene);
    engine::GameObject* go = scene.CreateObject("UIGlobal", layer->transform());
    UIGlobal* global = go->AddComponent<UIGlobal>();
    // Stored before Initialize, so a call to uIGlobal from in there finds this counter instead of
    // creating a second one.
    m_uIGlobal = global;
    global->Initialize();
    return global;
}

Joystick* UIManager::joystick() {
    // Bound again on each call, so the stick follows the current engine; with no engine it keeps
    // its last binding.
    if (engine::Engine* e = engine::Engine::Current()) m_joystick.Bind(&e->input().joystick);
    return &m_joystick;
}

void UIManager::SetLoadingGauge(float fill, float seconds) {
    if (UILoading* loading = GetUI<UILoading>()) loading->SetLoadingGauge(fill, seconds);
}

float UIManager::LoadingGauge() const {
    UILoading* loading = GetUI<UILoading>();
    return loading ? loading->m_loadingGauge : 0.0f;
}

float UIManager::LoadingGaugeTarget() const {
    UILoading* loading = GetUI<UILoading>();
    return loading ? loading->m_targetRatio : 0.0f;
}

void UIManager::QuitGame() {
    if (engine::Engine* e = engine::Engine::Current()) e->quitRequested = true;
}

void UIManager::BackKey() {
    GameManager* gm = GameManager::TryInstance();
    if (!gm || gm->gameStep != GameStep::InGame) return;
    // Goes from the highest type value down and handles one popup per press. The quit question is
    // a popup too, so a second press closes it.
    for (size_t i = popups.size(); i-- > 0;) {
        UIPopup* p = popups[i].get();
        if (!p || !p->shown) continue;
        // The option popup decides for itself what back does.
        if (auto* option = dynamic_cast<UIPopup_Option*>(p))
            option->Escape();
        else
            HidePopup(p->Type());
        return;
    }
    SetPopup(PopupType::Escape, {}, true);
}

void UIManager::Update() {
    engine::Engine* e = engine::Engine::Current();
    if (e->input().backPressed) BackKey();
    // Hidden roots are updated too, and unscaled time keeps a gauge moving while game time is
    // slowed or stopped.
    for (auto& root : uis)
        if (root) root->Update(e->time().unscaledDeltaTime);
}

}  // namespace sakanova
