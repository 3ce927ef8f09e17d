#pragma once
// A template built over several frames: each Step builds a share of its objects (asleep, as
// the loader makes them), and once all stand and their references are resolved, one more Step
// wakes them. What a frame builds is a count of objects, never a time, so a run is the same on
// every machine. A template that fails leaves nothing in the scene, as with TemplateLoader.
#include <memory>
#include <string>

#include "engine/resources/TemplateInstance.h"
#include "engine/resources/TemplateLibrary.h"
#include "engine/scene/Scene.h"

namespace sakanova::engine {

class TemplateBuilder;

class TemplateSpawn {
  public:
    TemplateSpawn(Scene& scene, TemplateLibrary& library, std::string path, Transform* parent = nullptr);
    ~TemplateSpawn();
    TemplateSpawn(const TemplateSpawn&) = delete;
    TemplateSpawn& operator=(const TemplateSpawn&) = delete;

    // Builds at least `objects` more objects (a prefab copy whole), or wakes the built template
    // when everything stands. True once finished: `instance()` is then the woken copy, or
    // `failed()` says why there is none.
    bool Step(int objects);
    bool finished() const { return m_phase == Phase::Finished; }
    bool failed() const { return finished() && !m_error.empty(); }
    const std::string& error() const { return m_error; }
    const TemplateInstance& instance() const { return m_instance; }
    // Takes down what an unfinished spawn has built (a stage torn down while it loads).
    void Cancel();

  private:
    enum class Phase { Start, Building, Waking, Finished };

    std::unique_ptr<TemplateBuilder> m_builder;
    std::string m_path;
    Transform* m_parent;
    Phase m_phase = Phase::Start;
    TemplateInstance m_instance;
    std::string m_error;
};

}  // namespace sakanova::engine
