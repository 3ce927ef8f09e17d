#pragma once
// A whole game in memory: in-memory preferences, a fixed clock and an in-memory analytics
// service, stepped at 60 frames per game second.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/services/Services.h"
#include "engine/time/WallClock.h"
#include "game/session/GameSession.h"

namespace sakanova::test {

class GameHarness {
  public:
    // `seed` is the game's random source, as `sakanova-cli play --seed` sets it.
    explicit GameHarness(uint64_t seed = 1) {
        engine::Log::Clear();
        engine::Log::SetEchoToStderr(false);
        SessionOptions o;
        o.inMemoryPrefs = true;
        o.seed = seed;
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

    // A game on an on-disk store in `dataDir`, so a second game on the same folder reads what
    // the first one wrote.
    static std::unique_ptr<GameHarness> OnDisk(const std::string& dataDir, uint64_t seed = 1) {
        auto h = std::make_unique<GameHarness>();
        SessionOptions o;
        o.dataDir = dataDir;
        o.seed = seed;
        o.contentDir = SAKANOVA_SOURCE_DIR "/content";
        auto clock = std::make_unique<engine::FixedClock>();
        h->clockPtr = clock.get();
        o.clock = std::move(clock);
        std::string error;
        h->session.reset();
        h->session = GameSession::Open(std::move(o), &error);
        EXPECT_NE(h->session, nullptr) << error;
        auto a = std::make_unique<engine::MemoryAnalyticsService>();
        h->analytics = a.get();
        h->session->engine().services().analytics = std::move(a);
        return h;
    }

    // A game on `store`, for stores that misbehave on purpose.
    static std::unique_ptr<GameHarness> WithStore(std::unique_ptr<engine::PrefsStore> store) {
        auto h = std::make_unique<GameHarness>();
        SessionOptions o;
        o.prefs = std::move(store);
        o.contentDir = SAKANOVA_SOURCE_DIR "/content";
        auto clock = std::make_unique<engine::FixedClock>();
        h->clockPtr = clock.get();
        o.clock = std::move(clock);
        std::string error;
        h->session.reset();
        h->session = GameSession::Open(std::move(o), &error);
        EXPECT_NE(h->session, nullptr) << error;
        auto a = std::make_unique<engine::MemoryAnalyticsService>();
        h->analytics = a.get();
        h->session->engine().services().analytics = std::move(a);
        return h;
    }

    engine::Engine& engine() { return session->engine(); }
    void Start() {
        std::string error;
        if (!session->Start(&error)) ADD_FAILURE() << "the game refused to start: " << error;
    }
    void RunSeconds(double seconds) {
        int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            session->Frame(1.0f / 60.0f);
            clockPtr->AdvanceSeconds(1.0 / 60.0);
        }
    }
    // The same as RunSeconds: game time and the wall clock move together.
    void RunFor(double seconds) { RunSeconds(seconds); }
    // Runs frame by frame until `done` holds, at most `maxSeconds` of game time. When it never
    // holds the test fails, saying what it waited for and for how long.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds, const std::string& what) {
        int frames = static_cast<int>(maxSeconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            RunSeconds(1.0 / 60.0);
        }
        if (done()) return true;
        ADD_FAILURE() << "waited " << maxSeconds << " s of game time for " << what << ", it never happened";
        return false;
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
