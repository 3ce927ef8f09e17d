#include "game/autoplay/AutoplayRun.h"

#include "engine/time/WallClock.h"
#include "game/core/Enums.h"
#include "game/core/GameManager.h"
#include "game/core/PlayStats.h"
#include "game/save/UserDataManager.h"
#include "game/session/GameSession.h"
#include "game/stage/Stage.h"

namespace sakanova {

AutoplayRun::AutoplayRun(GameSession& session, engine::FixedClock* clock, uint64_t seed)
    : m_session(session), m_clock(clock), m_seed(seed), m_boss(seed) {
    if (m_clock) m_clockStartMs = m_clock->NowLocalMs();
}

Stage* AutoplayRun::CurrentStage() const {
    GameManager* gm = GameManager::TryInstance();
    return gm && gm->gameStep == GameStep::InGame ? gm->CurrentStage : nullptr;
}

void AutoplayRun::Frame() {
    m_boss.Steer(m_session.engine());
    m_session.Frame(kFrameTime);
    ++m_frames;
    // Whole milliseconds from the start, so the clock never drifts from the game's time.
    if (m_clock) m_clock->Set(m_clockStartMs + m_frames * 1000 / 60);
    if (Stage* stage = CurrentStage()) {
        if (m_lastLv == 0) m_lastLv = stage->StageLv;
        while (m_lastLv < stage->StageLv) {
            m_stepMinutes.push_back(GameSeconds() / 60.0);
            ++m_lastLv;
        }
    }
}

bool AutoplayRun::ScriptFinished() const {
    Stage* stage = CurrentStage();
    return stage && stage->StageLv > static_cast<int>(stage->stageProgressDataList.size());
}

nlohmann::json AutoplayRun::Counters() const {
    const PlayStats& s = PlayStats::Current();
    Stage* stage = CurrentStage();
    GameManager* gm = GameManager::TryInstance();
    UserDataManager* user = UserDataManager::TryInstance();
    nlohmann::json minutes = nlohmann::json::array();
    for (double m : m_stepMinutes)
        minutes.push_back(static_cast<double>(static_cast<long long>(m * 1000 + 0.5)) / 1000);
    return {
        {"seed", m_seed},
        {"stage", gm ? gm->CurrentStageNo : 0},
        {"stageLv", stage ? stage->StageLv : 0},
        {"scriptSteps", stage ? static_cast<int>(stage->stageProgressDataList.size()) : 0},
        {"money", user ? user->Money() : 0},
        {"moneyEarned", s.moneyEarned},
        {"moneySpent", s.moneySpent},
        {"bundlesCollected", s.bundlesCollected},
        {"offlineMoney", s.offlineMoney},
        {"videoMoney", s.videoMoney},
        {"paidIntoSpots", s.paidIntoSpots},
        {"customersServed", s.customersServed},
        {"dishesEaten", s.dishesEaten},
        {"fishCaught", s.fishCaught},
        {"dishesCooked", s.dishesCooked},
        {"spotsOpened", s.spotsOpened},
        {"stepMinutes", minutes},
    };
}

}  // namespace sakanova
