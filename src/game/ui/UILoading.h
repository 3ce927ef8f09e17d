#pragma once
// The loading screen: a gauge that moves linearly from the fill on screen to each new target.
#include "game/ui/UIRoot.h"

namespace sakanova {

class UILoading : public UIRoot {
  public:
    void OnEnter(const UIParams& params) override;
    void Update(float deltaTime) override;
    // Starts a move from the current fill to `fillAmount` lasting `time` seconds.
    void SetLoadingGauge(float fillAmount, float time);

    float m_loadingGauge = 0;  // the gauge's fill, 0 to 1
    float m_prevRatio = 0, m_curRatio = 0, m_targetRatio = 0;
    float m_curTime = 0, m_moveTime = 0;
};

}  // namespace sakanova
