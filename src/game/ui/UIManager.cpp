#include "game/ui/UIManager.h"

#include "engine/log/Log.h"

namespace sakanova {

void UIManager::Load(std::function<void()> complete) {
    engine::Log::Write("UIManager Load : nothing to load yet");
    complete();
}

void UIManager::SetUI(UIType type) {
    m_ui = type;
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
}

void UIManager::CloseAllPopup() {
    m_popup = PopupType::None;
    m_popupParams.clear();
}

void UIManager::Update() {
    if (m_gauge == m_gaugeTo) return;
    m_gaugeTime += engine::Engine::Current()->time().unscaledDeltaTime;
    float t = m_gaugeDuration > 0 ? std::min(1.0f, m_gaugeTime / m_gaugeDuration) : 1.0f;
    m_gauge = m_gaugeFrom + (m_gaugeTo - m_gaugeFrom) * t;
}

}  // namespace sakanova
