#pragma once
// Owns the saved state of the player and of every stage. (First cut: in memory only; the
// encrypted store replaces it.)
#include "engine/time/WallClock.h"
#include "game/core/Enums.h"
#include "game/core/SingletonComponent.h"

namespace sakanova {

class UserDataManager : public SingletonComponent<UserDataManager> {
    SAKANOVA_COMPONENT(UserDataManager)
public:
    void Load(std::function<void()> complete) override;

    Mode ABTest() const { return m_mode; }
    void SetABTest(Mode m) { m_mode = m; }
    int CurrentStageNo() const { return m_stageNo; }
    void SetCurrentStageNo(int n) { m_stageNo = n; }
    void SetDay() {}
    void Save() {}
    void SaveStageData(bool force) { (void)force; }
    void AddStageData(int index) { (void)index; }
    bool InitLog() const { return m_initLog; }
    void SetInitLog(bool v) { m_initLog = v; }
    float StepTime() const { return m_stepTime; }
    void SetStepTime(float t) { m_stepTime = t; }
    engine::LocalDateTime LastConnectTime() const;
    void SetLastConnectTime(const engine::LocalDateTime& t) { m_lastConnect = t; }

private:
    Mode m_mode = Mode::Default;
    int m_stageNo = 1;
    bool m_initLog = true;
    float m_stepTime = 0;
    engine::LocalDateTime m_lastConnect{};
};

}  // namespace sakanova
