/*
 * Turns the gap between the saved connection time and the local clock into whole minutes, then
 * into money. CurrentOffer gathers the inputs; MinutesAway and Offer work on what they are given.
 */
#include "game/core/OfflineEarning.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "engine/time/WallClock.h"
#include "game/core/GameManager.h"
#include "game/core/VariableManager.h"
#include "game/save/UserDataManager.h"
#include "game/stage/Stage.h"

namespace sakanova {

int64_t OfflineEarning::MinutesAway(int64_t lastMs, int64_t nowMs) {
    // A gap of 119999 ms gives 1 minute, and -59999 ms gives 0.
    int64_t minutes = (nowMs - lastMs) / 60000;  // C++ division truncates towards zero
    // The clamp makes the later cast to int in Offer lossless.
    return std::clamp<int64_t>(minutes, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int64_t OfflineEarning::Offer(const Stage& stage, int64_t minutes) {
    if (minutes < VariableManager::instance()->IncomeTimeMinMinute) return 0;
    return std::max(0, stage.GetIncome(static_cast<int>(minutes)));
}

int64_t OfflineEarning::CurrentOffer() {
    GameManager* gm = GameManager::TryInstance();
    UserDataManager* user = UserDataManager::TryInstance();
    // Without a stage or a save there is nothing to reckon from.
    if (!gm || !gm->CurrentStage || !user) return 0;
    int64_t last = engine::WallClock::ToMs(user->LastConnectTime());
    return Offer(*gm->CurrentStage, MinutesAway(last, engine::Engine::Current()->clock().NowLocalMs()));
}

}  // namespace sakanova
