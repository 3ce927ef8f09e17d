#include "game/session/GameSession.h"

#include "engine/log/Log.h"
#include "engine/prefs/DataDirLock.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/SaveCipherKey.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/resources/Paths.h"
#include "engine/services/LocalAdsService.h"
#include "game/content/SceneTemplates.h"
#include "game/core/GameManager.h"
#include "game/core/PlayStats.h"
#include "game/data/DataManager.h"
#include "game/save/UserDataManager.h"

namespace sakanova {

std::unique_ptr<GameSession> GameSession::Open(SessionOptions options, std::string* error) {
    engine::EngineConfig config;
    config.seed = options.seed;
    config.contentDir =
        options.contentDir.empty() ? engine::Paths::FindContentDir(options.exePath) : options.contentDir;
    std::unique_ptr<engine::PrefsStore> prefs;
    std::unique_ptr<engine::DataDirLock> lock;
    if (options.prefs) {
        config.dataDir = options.dataDir;
        prefs = std::move(options.prefs);
    } else if (options.inMemoryPrefs) {
        config.dataDir = options.dataDir;
        prefs = std::make_unique<engine::MemoryPrefsStore>();
    } else {
        // A save key that cannot be used must stop the start, not write saves no build can read.
        auto key = engine::SaveCipherKey::Resolve(error);
        if (!key) return nullptr;
        config.dataDir = engine::Paths::FindDataDir(options.dataDir);
        if (!engine::Paths::EnsureWritableDir(config.dataDir, error)) return nullptr;
        lock = engine::DataDirLock::Acquire(config.dataDir, error);
        if (!lock) return nullptr;
        auto sqlite = engine::SqlitePrefsStore::Open(config.dataDir + "/prefs.sqlite3", error);
        if (!sqlite) return nullptr;
        // A save of another key read as unreadable would be moved aside record by record and
        // the player started from nothing.
        if (!UserDataManager::KeyFitsStore(*sqlite, *key, error)) return nullptr;
        // Said now, not after a session of progress that was never stored.
        if (!sqlite->CheckWritable(error)) return nullptr;
        prefs = std::move(sqlite);
        if (!engine::Log::SetFile(config.dataDir + "/sakanova.log")) {
            if (error) *error = "cannot write the log file " + config.dataDir + "/sakanova.log";
            return nullptr;
        }
    }
    engine::LocalAdsService::Settings ads;
    ads.seed = options.seed;
    if (!engine::AdFill::Resolve(options.videoFill, "never", &ads.fill, error)) return nullptr;
    auto clock = options.clock ? std::move(options.clock) : std::make_unique<engine::SystemClock>();
    std::unique_ptr<GameSession> s(new GameSession());
    s->m_lock = std::move(lock);
    s->m_engine = std::make_unique<engine::Engine>(config, std::move(prefs), std::move(clock));
    s->m_engine->services().ads = std::make_unique<engine::LocalAdsService>(ads);
    return s;
}

GameSession::~GameSession() {
    m_engine.reset();
    engine::Log::SetFile("");
    m_lock.reset();  // the folder is free once the store is closed
}

bool GameSession::Start(std::string* error) {
    std::string why;
    if (!SceneTemplates::LoadMainScene(*m_engine, &why) || !SceneTemplates::CheckStageList(*m_engine, &why)) {
        engine::Log::Write("Content error : " + why);
        if (error) *error = why;
        return false;
    }
    PlayStats::Reset();  // the run's counters start with the game
    GameManager::OnGameStart();
    return true;
}

bool GameSession::InGame() const {
    auto* gm = GameManager::TryInstance();
    return gm && gm->gameStep == GameStep::InGame;
}

}  // namespace sakanova

namespace sakanova {

bool GameSession::StartFailed(std::string* error) const {
    auto* data = DataManager::TryInstance();
    if (!data || !data->HasLoadError()) return false;
    if (error) *error = "the tables cannot be used: " + data->LoadError();
    return true;
}

}  // namespace sakanova
