#pragma once
// A self-played run: each frame the boss sets the stick, the game runs one fixed 1/60 s step
// and the wall clock moves on by exactly as much, so a seed always plays the same run (the
// offline earnings read the wall clock). It notes the game minute each script step completed
// and gives the run's counters for the report and the golden run.
#include <cstdint>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/autoplay/AutoplayBoss.h"

namespace sakanova::engine {
class FixedClock;
}

namespace sakanova {

class GameSession;
class Stage;

class AutoplayRun {
  public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    // `clock` is the session's wall clock; the run moves it with the game.
    AutoplayRun(GameSession& session, engine::FixedClock* clock, uint64_t seed);

    void Frame();
    long long Frames() const { return m_frames; }
    double GameSeconds() const { return static_cast<double>(m_frames) / 60.0; }
    // The game minute at which step i + 1 of the current stage's script completed.
    const std::vector<double>& StepMinutes() const;
    // The same for every restaurant the run played in, by restaurant number: a run that
    // travels says how long each one's steps took.
    const std::map<int, std::vector<double>>& StepMinutesByStage() const { return m_stepMinutes; }
    bool ScriptFinished() const;

    // seed, stage, stageLv, scriptSteps, money, the play counters, moneyPerBundle,
    // stepMinutes and stepMinutesByStage (keyed by restaurant number).
    nlohmann::json Counters() const;

  private:
    Stage* CurrentStage() const;

    GameSession& m_session;
    engine::FixedClock* m_clock;
    int64_t m_clockStartMs = 0;
    uint64_t m_seed;
    AutoplayBoss m_boss;
    long long m_frames = 0;
    int m_lastStageNo = 0;  // the restaurant of the last frame in play
    int m_lastLv = 0;
    std::map<int, std::vector<double>> m_stepMinutes;
};

}  // namespace sakanova
