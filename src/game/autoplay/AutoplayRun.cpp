#include "game/autoplay/AutoplayRun.h"

#include <chrono>

#include "engine/time/FrameWork.h"
#include "engine/time/WallClock.h"
#include "game/core/Enums.h"
#include "game/core/GameManager.h"
#include "game/core/PlayStats.h"
#include "game/core/VariableManager.h"
#include "game/save/UserDataManager.h"
#include "game/session/GameSession.h"
#include "game/stage/Stage.h"

namespace sakanova {

AutoplayRun::AutoplayRun(GameSession& session, engine::FixedClock* clock, uint64_t seed)
    : m_session(session), m_clock(clock), m_seed(seed), m_boss(seed) {
    // Read once: later clock values are computed from this start and the frame count. Without a
    // clock the run still plays.
    if (m_clock) m_clockStartMs = m_clock->NowLocalMs();
}

// A stage counts only while the game step is InGame, so callers take nullptr to mean nothing is in
// play.
Stage* AutoplayRun::CurrentStage() const {
    GameManager* gm = GameManager::TryInstance();
    return gm && gm->gameStep == GameStep::InGame ? gm->CurrentStage : nullptr;
}

void AutoplayRun::Frame() {
    // The boss's choices are a phase of the runner's frame, not the game's: a long frame whose
    // time went there says so, and one with named work still names that work.
    const auto bossStart = std::chrono::steady_clock::now();
    m_boss.Steer(m_session.engine());
    engine::FrameWork::Add(
        "autoplay boss",
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - bossStart).count(),
        true);
    m_session.Frame(kFrameTime);
    ++m_frames;
    // Whole milliseconds from the start, so the clock never drifts from the game's time.
    if (m_clock) m_clock->Set(m_clockStartMs + m_frames * 1000 / 60);
    if (Stage* stage = CurrentStage()) {
        // A restaurant reached by travel starts from the step its save stands at.
        int no = GameManager::instance()->CurrentStageNo;
        if (no != m_lastStageNo) {
            m_lastStageNo = no;
            m_lastLv = stage->StageLv;
        }
        std::vector<double>& minutes = m_stepMinutes[no];
        while (m_lastLv < stage->StageLv) {
            minutes.push_back(GameSeconds() / 60.0);
            ++m_lastLv;
        }
    }
}

const std::vector<double>& AutoplayRun::StepMinutes() const {
    // Returned by reference when there is nothing to show, so it must outlive the call.
    static const std::vector<double> kNone;
    GameManager* gm = GameManager::TryInstance();
    auto it = gm ? m_stepMinutes.find(gm->CurrentStageNo) : m_stepMinutes.end();
    return it == m_stepMinutes.end() ? kNone : it->second;
}

bool AutoplayRun::ScriptFinished() const {
    Stage* stage = CurrentStage();
    // StageLv counts from 1: a script of 10 steps is finished at level 11.
    return stage && stage->StageLv > static_cast<int>(stage->stageProgressDataList.size());
}

nlohmann::json AutoplayRun::Counters() const {
    const PlayStats& s = PlayStats::Current();
    Stage* stage = CurrentStage();
    GameManager* gm = GameManager::TryInstance();
    UserDataManager* user = UserDataManager::TryInstance();
    // Minutes to the thousandth, so the golden counters read the same on every machine.
    auto rounded = [](const std::vector<double>& list) {
        nlohmann::json out = nlohmann::json::array();
        // Adding 0.5 before the cut rounds to the nearest: 1.23456 gives 1235.06, then 1235, then
        // 1.235.
        for (double m : list)
            out.push_back(static_cast<double>(static_cast<long long>(m * 1000 + 0.5)) / 1000);
        return out;
    };
    nlohmann::json byStage = nlohmann::json::object();
    for (const auto& [no, list] : m_stepMinutes) byStage[std::to_string(no)] = rounded(list);
    return {
        {"seed", m_seed},
        {"stage", gm ? gm->CurrentStageNo : 0},
        {"stageLv", stage ? stage->StageLv : 0},
        {"scriptSteps", stage ? static_cast<int>(stage->stageProgressDataList.size()) : 0},
        {"money", user ? user->Money() : 0},
        {"moneyEarned", s.moneyEarned},
        {"moneySpent", s.moneySpent},
        {"bundlesCollected", s.bundlesCollected},
        // What a bundle is worth, so the books balance from the counters alone.
        {"moneyPerBundle",
         VariableManager::TryInstance() ? VariableManager::TryInstance()->MoneyPerBundle : 0},
        {"offlineMoney", s.offlineMoney},
        {"videoMoney", s.videoMoney},
        {"paidIntoSpots", s.paidIntoSpots},
        {"customersServed", s.customersServed},
        {"dishesEaten", s.dishesEaten},
        {"fishCaught", s.fishCaught},
        {"dishesCooked", s.dishesCooked},
        {"spotsOpened", s.spotsOpened},
        {"stepMinutes", rounded(StepMinutes())},
        {"stepMinutesByStage", byStage},
    };
}

}  // namespace sakanova
