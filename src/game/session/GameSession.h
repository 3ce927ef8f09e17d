#pragma once
// One running game: the engine with its on-disk preference store, the log file and the
// services, started through the game manager. Both front ends and the tests build on it.
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/prefs/DataDirLock.h"

namespace sakanova {

struct SessionOptions {
    std::string exePath;     // argv[0], to find content next to the executable
    std::string dataDir;     // empty: the default data folder
    std::string contentDir;  // empty: found from exePath
    uint64_t seed = 1;
    bool inMemoryPrefs = false;                 // tests: nothing is written to disk
    std::unique_ptr<engine::PrefsStore> prefs;  // tests: this store instead of one on disk
    std::unique_ptr<engine::WallClock> clock;   // empty: the system clock
    // How often the game's own video provider has a video: "always", "never" or a share;
    // empty: $SAKANOVA_VIDEO_FILL, else never (so a plain headless run watches no videos).
    std::string videoFill;
};

class GameSession {
  public:
    // Opens the data folder (locked for this game alone), the preference store and the log
    // file. Returns nullptr with a one-line reason when any of them cannot be used, another
    // game holds the folder, or the stored save was written with another save key.
    static std::unique_ptr<GameSession> Open(SessionOptions options, std::string* error);
    ~GameSession();

    // Builds the main scene (content/Scene/Main.json) with its managers, checks every stage
    // template of the stage list, then runs the start-up chain from its first step. When a
    // template is broken the game does not start: returns false with a one-line message
    // naming the file, the object and the field (also written to the log).
    bool Start(std::string* error = nullptr);
    void Frame(float dt) { m_engine->Frame(dt); }
    engine::Engine& engine() { return *m_engine; }
    bool InGame() const;
    // True once the start has stopped for good (a broken balance table); `error` says where.
    bool StartFailed(std::string* error) const;

  private:
    GameSession() = default;
    std::unique_ptr<engine::DataDirLock> m_lock;  // the data folder is this game's alone
    std::unique_ptr<engine::Engine> m_engine;
};

}  // namespace sakanova
