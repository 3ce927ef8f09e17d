/*
 * Wires the scene, time, scheduler and services together and steps them from Frame. A frame clamps
 * and scales the time, then runs input systems, pending starts, fixed steps, updates, timed
 * routines, late updates and the end-of-frame work. Code below reaches the engine through Current,
 * which the constructor, the destructor and Frame each set and put back, so engines can nest.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <chrono>

#include "engine/log/Log.h"
#include "engine/resources/TemplateLibrary.h"
#include "engine/services/FileAnalyticsService.h"
#include "engine/services/NotificationSchedule.h"
#include "engine/time/FrameWork.h"

namespace sakanova::engine {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(EngineConfig config, std::unique_ptr<PrefsStore> prefs, std::unique_ptr<WallClock> clock)
    : m_config(std::move(config)),
      m_prefs(std::move(prefs)),
      m_clock(std::move(clock)),
      m_scheduler(m_scene, m_time),
      m_random(m_config.seed) {
    std::string warning;
    int64_t analyticsMax = FileAnalyticsService::MaxBytesSetting(&warning);
    if (!warning.empty()) Log::Write(warning);
    m_services.analytics = std::make_unique<FileAnalyticsService>(m_config.dataDir, analyticsMax);
    m_services.analytics->SetClock(m_clock.get());
    m_services.notifications = std::make_unique<FileNotificationService>(m_config.dataDir);
    m_previous = g_current;
    g_current = this;
    // Registered in the constructor, ahead of outside callers, so triggers step before every other
    // fixed system.
    AddFixedSystem([this](float) { m_triggers.Step(); });
}

Engine::~Engine() {
    // Routines go before the objects they may use, and both go while Current still returns this
    // engine.
    m_scheduler.Clear();
    m_scene.DestroyAll();
    if (g_current == this) g_current = m_previous;
}

Engine* Engine::Current() {
    return g_current;
}

TemplateLibrary& Engine::templates() {
    if (!m_templates) m_templates = std::make_unique<TemplateLibrary>(m_config.contentDir);
    return *m_templates;
}

int Engine::AddInputSystem(System s) {
    m_input.push_back({m_nextHook, std::move(s)});
    return m_nextHook++;
}
int Engine::AddFixedSystem(System s) {
    m_fixed.push_back({m_nextHook, std::move(s)});
    return m_nextHook++;
}
// Both lists draw ids from one counter, so an id matches at most one hook; an unknown id does
// nothing.
void Engine::RemoveSystem(int id) {
    std::erase_if(m_input, [&](const Hook& h) { return h.id == id; });
    std::erase_if(m_fixed, [&](const Hook& h) { return h.id == id; });
}

void Engine::Frame(float realDelta) {
    Engine* outer = g_current;
    g_current = this;
    // With the default limit a 0.5 s hitch counts as 0.1 s; a negative delta becomes 0.
    realDelta = std::clamp(realDelta, 0.0f, m_config.maxDeltaTime);
    m_time.unscaledDeltaTime = realDelta;
    m_time.deltaTime = realDelta * m_time.timeScale;
    m_time.time += m_time.deltaTime;
    m_time.realtimeSinceStartup += realDelta;
    ++m_time.frameCount;

    // Each phase notes its time, so a long frame says where it went.
    using Clock = std::chrono::steady_clock;
    Clock::time_point mark = Clock::now();
    auto phase = [&mark](const char* what) {
        Clock::time_point now = Clock::now();
        FrameWork::Add(what, std::chrono::duration<double, std::micro>(now - mark).count(), true);
        mark = now;
    };
    for (size_t i = 0; i < m_input.size(); ++i) m_input[i].fn(realDelta);
    phase("input");

    m_scene.RunStart();
    phase("starts");
    // Scaled time is saved up and spent in whole steps: with a step of 0.02, a delta of 0.05 runs
    // two and carries 0.01 over. A timeScale of 0 adds nothing.
    m_fixedAccumulator += m_time.deltaTime;
    int steps = 0;
    while (m_fixedAccumulator >= m_time.fixedDeltaTime && steps < 8) {
        m_fixedAccumulator -= m_time.fixedDeltaTime;
        ++steps;
        for (size_t i = 0; i < m_fixed.size(); ++i) m_fixed[i].fn(m_time.fixedDeltaTime);
        m_scene.RunFixedUpdate();
    }
    if (steps == 8) m_fixedAccumulator = 0;  // never spiral after a long stall
    phase("fixed steps");

    m_scene.RunUpdate();
    phase("updates");
    m_scheduler.Run();
    phase("timed routines");
    m_scene.RunLateUpdate();
    phase("late updates");
    m_scene.EndOfFrame();
    phase("end of frame");
    g_current = outer;
}

}  // namespace sakanova::engine
