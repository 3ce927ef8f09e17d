#pragma once
// A stage built from its template behind the loading screen, a share of its objects a frame,
// so that loading a restaurant never stops the screen for long. The share is a count of
// objects, so a run is the same on every machine.
#include <string>

#include "engine/Engine.h"
#include "engine/resources/TemplateSpawn.h"

namespace sakanova {

class Stage;

class StageSpawn {
  public:
    // About a millisecond of building on the machines the game is measured on.
    static constexpr int kObjectsPerFrame = 100;

    StageSpawn(engine::Engine& engine, const std::string& templateName);

    // Builds one frame's share (or wakes the built stage). True once done: `stage()` is then
    // the new stage's Stage, or nullptr when the template could not give one (logged, nothing
    // of it left in the scene).
    bool Step();
    Stage* stage() const { return m_stage; }
    // Takes down what an unfinished spawn has built.
    void Cancel() { m_spawn.Cancel(); }

  private:
    engine::Engine& m_engine;
    std::string m_name;
    engine::TemplateSpawn m_spawn;
    Stage* m_stage = nullptr;
};

}  // namespace sakanova
