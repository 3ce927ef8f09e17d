#pragma once
// An engine alone, without the start-up chain: in-memory preferences, a fixed clock that
// moves with the frames, the source content folder, and a quiet log. For tests that build a
// few objects in code and step them.
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/time/WallClock.h"

namespace sakanova::test {

class EngineFixture {
  public:
    explicit EngineFixture(
        std::unique_ptr<engine::MemoryPrefsStore> prefs = std::make_unique<engine::MemoryPrefsStore>(),
        int64_t clockMs = 1798761600000LL)
        : engine(Config(), std::move(prefs), MakeClock(clockMs)) {
        engine::Log::Clear();
        engine::Log::SetEchoToStderr(false);
    }
    ~EngineFixture() { engine::Log::SetEchoToStderr(true); }

    // Runs `n` frames of `dt` seconds; the wall clock moves with them.
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) {
            engine.Frame(dt);
            clock->AdvanceSeconds(dt);
        }
    }
    void Seconds(double s, float dt = 1.0f / 60.0f) { Frames(static_cast<int>(s / dt + 0.5), dt); }
    engine::GameObject* Make(const std::string& name, engine::Transform* parent = nullptr) {
        return engine.scene().CreateObject(name, parent);
    }
    engine::MemoryPrefsStore& prefs() { return static_cast<engine::MemoryPrefsStore&>(engine.prefs()); }

    engine::FixedClock* clock = nullptr;
    engine::Engine engine;

  private:
    static engine::EngineConfig Config() {
        engine::EngineConfig c;
        c.contentDir = SAKANOVA_SOURCE_DIR "/content";
        return c;
    }
    std::unique_ptr<engine::WallClock> MakeClock(int64_t ms) {
        auto c = std::make_unique<engine::FixedClock>(ms);
        clock = c.get();
        return c;
    }
};

}  // namespace sakanova::test
