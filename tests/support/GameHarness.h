#pragma once
// A whole game in memory: in-memory preferences, a fixed clock and an in-memory analytics
// service, stepped at 60 frames per game second.
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/services/Services.h"
#include "engine/time/WallClock.h"
#include "game/session/GameSession.h"

namespace sakanova::test {

class GameHarness {
public:
    GameHarness() {
        engine::Log::Clear();
        engine::Log::SetEchoToStderr(false);
        SessionOptions o;
        o.inMemoryPrefs = true;
        o.contentDir = SAKANOVA_SOURCE_DIR "/content";
        auto clock = std::make_unique<engine::FixedClock>();
        clockPtr = clock.get();
        o.clock = std::move(clock);
        std::string error;
        session = GameSession::Open(std::move(o), &error);
        auto a = std::make_unique<engine::MemoryAnalyticsService>();
        analytics = a.get();
        session->engine().services().analytics = std::move(a);
    }
    ~GameHarness() { engine::Log::SetEchoToStderr(true); }

    engine::Engine& engine() { return session->engine(); }
    void Start() { session->Start(); }
    void RunSeconds(double seconds) {
        int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            session->Frame(1.0f / 60.0f);
            clockPtr->AdvanceSeconds(1.0 / 60.0);
        }
    }
    // Runs until the game is in play or `limit` seconds have passed; true when in play.
    bool RunUntilInGame(double limit = 30) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (session->InGame()) return true;
            RunSeconds(1.0 / 60.0);
        }
        return session->InGame();
    }

    std::unique_ptr<GameSession> session;
    engine::FixedClock* clockPtr = nullptr;
    engine::MemoryAnalyticsService* analytics = nullptr;
};

}  // namespace sakanova::test
