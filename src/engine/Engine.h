#pragma once
// The engine: one scene, time, timed routines, the clock, the random source, the preference
// store and the services, stepped one frame at a time in a fixed order.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/TriggerWorld.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/Scene.h"
#include "engine/services/Services.h"
#include "engine/time/Random.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"

namespace sakanova::engine {

class TemplateLibrary;

struct EngineConfig {
    std::string contentDir;
    std::string dataDir;
    uint64_t seed = 1;
    float maxDeltaTime = 0.1f;  // a long hitch is played as several short frames' worth at most
};

class Engine {
  public:
    Engine(EngineConfig config, std::unique_ptr<PrefsStore> prefs, std::unique_ptr<WallClock> clock);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine the game runs in; set while an Engine exists.
    static Engine* Current();

    Scene& scene() { return m_scene; }
    Time& time() { return m_time; }
    Scheduler& scheduler() { return m_scheduler; }
    Random& random() { return m_random; }
    WallClock& clock() { return *m_clock; }
    PrefsStore& prefs() { return *m_prefs; }
    Services& services() { return m_services; }
    // The content folder's templates, parsed on first use and kept.
    TemplateLibrary& templates();
    // Trigger zones and the bodies they notice, stepped first in every fixed step.
    TriggerWorld& triggers() { return m_triggers; }
    Input& input() { return m_playerInput; }
    const EngineConfig& config() const { return m_config; }

    // Runs one frame: input → fixed steps → Start/Update → routines → LateUpdate → end of frame.
    void Frame(float realDeltaSeconds);

    // Systems hooked into the frame: input readers first, then fixed-step systems (trigger
    // zones, springs), then whatever the front end wants after the frame's logic.
    using System = std::function<void(float dt)>;
    int AddInputSystem(System s);
    int AddFixedSystem(System s);
    void RemoveSystem(int id);

    // The application's pause and quit notices, forwarded to listeners (the game manager).
    std::function<void(bool pause)> onApplicationPause;
    std::function<void()> onApplicationQuit;
    void NotifyPause(bool pause) {
        if (onApplicationPause) onApplicationPause(pause);
    }
    void NotifyQuit() {
        if (onApplicationQuit) onApplicationQuit();
    }
    bool quitRequested = false;

  private:
    struct Hook {
        int id;
        System fn;
    };
    EngineConfig m_config;
    std::unique_ptr<PrefsStore> m_prefs;
    std::unique_ptr<WallClock> m_clock;
    Scene m_scene;
    Time m_time;
    Scheduler m_scheduler;
    Random m_random;
    Services m_services;
    std::unique_ptr<TemplateLibrary> m_templates;
    TriggerWorld m_triggers;
    Input m_playerInput;
    std::vector<Hook> m_input, m_fixed;
    int m_nextHook = 1;
    double m_fixedAccumulator = 0;
    Engine* m_previous = nullptr;
};

}  // namespace sakanova::engine
