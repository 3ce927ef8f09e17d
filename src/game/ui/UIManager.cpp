#include "game/ui/UIManager.h"

#include "engine/log/Log.h"
#include "engine/render/UILayer.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameManager.h"
#include "game/save/UserDataManager.h"

namespace sakanova {

void UIManager::Load(std::function<void()> complete) {
    if (UIGlobal* global = uIGlobal()) global->Initialize();
    m_uIDebug.Initialize();
    m_uIDebug.Show();
    complete();
}

void UIManager::SetUI(UIType type) {
    m_ui = type;
    if (type == UIType::InGame) {
        m_uIInteraction.SetGauge(0);
        m_uIInteraction.SetActive(false);
    }
}

UIGlobal* UIManager::uIGlobal() {
    if (UIGlobal* global = m_uIGlobal.Get()) return global;
    engine::Engine* e = engine::Engine::Current();
    if (!e) return nullptr;
    engine::Scene& scene = e->scene();
    engine::UILayer* layer = engine::UILayer::Global(scene);
    engine::GameObject* go = scene.CreateObject("UIGlobal", layer->transform());
    UIGlobal* global = go->AddComponent<UIGlobal>();
    m_uIGlobal = global;
    global->Initialize();
    return global;
}

Joystick* UIManager::joystick() {
    if (engine::Engine* e = engine::Engine::Current()) m_joystick.Bind(&e->input().joystick);
    return &m_joystick;
}

void UIManager::SetLoadingGauge(float fill, float seconds) {
    m_gaugeFrom = m_gauge;
    m_gaugeTo = fill;
    m_gaugeTime = 0;
    m_gaugeDuration = seconds;
    if (seconds <= 0) m_gauge = fill;
}

void UIManager::OpenPopup(PopupType type, std::vector<int64_t> params) {
    m_popup = type;
    m_popupParams = std::move(params);
    if (type == PopupType::Escape)
        if (UserDataManager* user = UserDataManager::TryInstance())
            user->SetLastConnectTime(engine::Engine::Current()->clock().Now());
}

void UIManager::QuitGame() {
    if (engine::Engine* e = engine::Engine::Current()) e->quitRequested = true;
}

void UIManager::CloseAllPopup() {
    m_popup = PopupType::None;
    m_popupParams.clear();
}

void UIManager::Update() {
    engine::Engine* e = engine::Engine::Current();
    GameManager* gm = GameManager::TryInstance();
    if (e->input().backPressed && gm && gm->gameStep == GameStep::InGame) {
        // One popup is open at a time, so the topmost is the open one.
        if (m_popup != PopupType::None)
            CloseAllPopup();
        else
            OpenPopup(PopupType::Escape);
    }
    if (m_gauge == m_gaugeTo) return;
    m_gaugeTime += e->time().unscaledDeltaTime;
    float t = m_gaugeDuration > 0 ? std::min(1.0f, m_gaugeTime / m_gaugeDuration) : 1.0f;
    m_gauge = m_gaugeFrom + (m_gaugeTo - m_gaugeFrom) * t;
}

}  // namespace sakanova
