#include "game/services/AnalyticsManager.h"
#include "engine/time/FrameTime.h"

#include "game/save/UserDataManager.h"

namespace sakanova {

void AnalyticsManager::Load(std::function<void()> complete) {
    engine::Engine::Current()->services().analytics->Initialize();
    complete();
}

void AnalyticsManager::DesignEvent(const std::string& name) {
    engine::Engine::Current()->services().analytics->DesignEvent(name);
}

void AnalyticsManager::ProgressionEvent(const std::string& status, const std::string& p1,
                                        const std::string& p2) {
    engine::Engine::Current()->services().analytics->ProgressionEvent(status, p1, p2);
}

void AnalyticsManager::CustomEvent(const std::string& name, const std::map<std::string, std::string>& data) {
    engine::Engine::Current()->services().analytics->CustomEvent(name, data);
}

void AnalyticsManager::StepTimeSave() {
    if (auto* u = UserDataManager::TryInstance()) u->SetStepTime(m_stepTime);
}

void AnalyticsManager::Update() {
    if (!m_start) return;
    m_stepTime += engine::FrameTime::UnscaledDelta();
    m_runTime += engine::FrameTime::UnscaledDelta();
}

double AnalyticsManager::PlayTime() const {
    UserDataManager* u = UserDataManager::TryInstance();
    return (u ? u->PlayTime() : 0.0) + m_runTime;
}

}  // namespace sakanova
