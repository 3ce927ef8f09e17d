#include "game/ui/UILoading.h"

#include <algorithm>

namespace sakanova {

void UILoading::OnEnter(const UIParams&) {
    m_prevRatio = m_curRatio = m_targetRatio = 0;
    m_curTime = m_moveTime = 0;
    m_loadingGauge = 0;
}

void UILoading::SetLoadingGauge(float fillAmount, float time) {
    m_targetRatio = fillAmount;
    m_moveTime = time;
    m_curTime = 0;
    m_prevRatio = m_curRatio;
    if (time <= 0) Update(0);
}

void UILoading::Update(float deltaTime) {
    m_curTime += deltaTime;
    // A move of no length arrives at once instead of dividing by zero.
    float t = m_moveTime > 0 ? std::clamp(m_curTime / m_moveTime, 0.0f, 1.0f) : 1.0f;
    m_curRatio = m_prevRatio + (m_targetRatio - m_prevRatio) * t;
    m_loadingGauge = m_curRatio;
}

}  // namespace sakanova
