#include "app/cli/StageArrivalSave.h"

#include <memory>

#include "engine/time/WallClock.h"
#include "game/core/GameManager.h"
#include "game/save/UserDataManager.h"
#include "game/session/GameSession.h"

namespace sakanova::cli {

namespace {
constexpr float kFrameTime = 1.0f / 60.0f;
// A start or a travel takes a few seconds of loading; two game minutes means it never comes.
constexpr int kMaxLoadFrames = 60 * 120;

bool RunUntilInGame(GameSession& session, engine::FixedClock& clock, int stageNo, std::string* error) {
    for (int n = 0; n < kMaxLoadFrames; ++n) {
        GameManager* gm = GameManager::TryInstance();
        if (session.InGame() && gm && gm->CurrentStageNo == stageNo && gm->CurrentStage) return true;
        session.Frame(kFrameTime);
        clock.AdvanceSeconds(kFrameTime);
        if (session.StartFailed(error)) return false;
    }
    *error = "restaurant " + std::to_string(stageNo) + " never came into play";
    return false;
}
}  // namespace

bool StageArrivalSave::Write(const std::string& exePath, const std::string& dataDir, int stageNo,
                             std::string* error) {
    if (stageNo < 1 || stageNo > kMaxStage) {
        *error = "there is no restaurant " + std::to_string(stageNo);
        return false;
    }
    SessionOptions o;
    o.exePath = exePath;
    o.dataDir = dataDir;
    auto fixed = std::make_unique<engine::FixedClock>();
    engine::FixedClock* clock = fixed.get();
    o.clock = std::move(fixed);
    auto session = GameSession::Open(std::move(o), error);
    if (!session || !session->Start(error)) return false;
    if (!RunUntilInGame(*session, *clock, 1, error)) return false;
    if (stageNo == 1) return true;

    // The travel spot of every restaurant on the way has been shown: each one unlocked the next.
    UserDataManager* user = UserDataManager::instance();
    user->SetTravel(true);
    for (int no = 2; no <= stageNo; ++no) user->AddOpenStage(no);
    GameManager::instance()->Travel(stageNo);
    if (!RunUntilInGame(*session, *clock, stageNo, error)) return false;
    user->SaveStageData(true);
    return true;
}

}  // namespace sakanova::cli
