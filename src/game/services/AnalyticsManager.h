#pragma once
// The analytics wrapper: starts the analytics service, builds event names and tracks play
// and step time.
#include <map>
#include <string>

#include "game/core/SingletonComponent.h"

namespace sakanova {

class AnalyticsManager : public SingletonComponent<AnalyticsManager> {
    SAKANOVA_COMPONENT(AnalyticsManager)
  public:
    void Load(std::function<void()> complete) override;
    void DesignEvent(const std::string& name);
    void ProgressionEvent(const std::string& status, const std::string& p1, const std::string& p2);
    void CustomEvent(const std::string& name, const std::map<std::string, std::string>& data);
    void StartTracking() { m_start = true; }
    void SetStepTime(float t) { m_stepTime = t; }
    float StepTime() const { return m_stepTime; }
    void StepTimeSave();
    // Seconds played: the saved play time and what has been played since this run started tracking.
    double PlayTime() const;
    void Update() override;

  private:
    bool m_start = false;
    float m_stepTime = 0;
    double m_runTime = 0;
};

}  // namespace sakanova
