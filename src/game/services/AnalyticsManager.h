#pragma once
// The analytics wrapper: starts the analytics service, sends every event with the player's
// A/B form of its name, and tracks total play time (with its records and the daily
// retention) and the time spent in the current stage step. Play time is counted in double
// precision: a float stops adding a 1/60 s frame after some days of play.
#include <functional>
#include <map>
#include <string>

#include "engine/scene/ReflectDecl.h"
#include "game/core/SingletonComponent.h"

namespace sakanova {

class AnalyticsManager : public SingletonComponent<AnalyticsManager> {
    SAKANOVA_COMPONENT(AnalyticsManager)
  public:
    // Seconds of play per record; a record moves LastConnectTime and, below record 500, writes
    // the play time and sends "PlayTime:{r}".
    int m_playTimeRecordInterval = 60;
    static constexpr int kRecordEventsBelow = 500;

    static void Reflect(engine::FieldTable<AnalyticsManager>& t);

    void Load(std::function<void()> complete) override;
    void OnDestroy() override;

    void DesignEvent(const std::string& name);
    void DesignEvent(const std::string& name, double value);
    void ProgressionEvent(const std::string& status, const std::string& p1, const std::string& p2);
    void CustomEvent(const std::string& name, const std::map<std::string, std::string>& data);
    void AdEvent(const std::string& action, const std::string& network, const std::string& placement);

    // Called once the game has loaded: play time from the save, the retention events of a
    // new calendar day, and the pause handler (subscribed once however often it is called).
    void StartTracking();
    bool Tracking() const { return m_start; }
    void Update() override;

    // The step-duration event of a completed step.
    void StepEnd(int stageNo, int stepNo);
    void SetStepTime(double t) { m_stepTime = t; }
    double StepTime() const { return m_stepTime; }
    void StepTimeSave();
    // Pause (and quit): play time, step time and the stage's LastConnectTime are written.
    void OnPause(bool pause);

    // Seconds played in all; the saved figure until tracking starts.
    double PlayTime() const;

  private:
    int RecordInterval() const;
    // The records the play time so far has reached, one each RecordInterval() seconds.
    int RecordsReached() const;

    bool m_start = false;
    double m_time = 0;
    int m_prevRecord = 0;
    double m_stepTime = 0;
    int m_pauseReceiver = 0;
};

}  // namespace sakanova
