/*
 * Moves a fixed clock to the last visit held in the current stage's save record.
 */
#include "game/session/LastVisitClock.h"

#include "engine/time/WallClock.h"
#include "game/save/StageData.h"
#include "game/save/UserDataManager.h"

namespace sakanova {

void LastVisitClock::Continue(engine::FixedClock& clock) {
    UserDataManager* user = UserDataManager::TryInstance();
    const StageData* record = user ? user->GetStageData(user->CurrentStageNo() - 1) : nullptr;
    // Without a record or a valid time the clock keeps its setting.
    if (!record || !record->LastConnectTime.IsValid()) return;
    DateTimeData seen = record->LastConnectTime;
    clock.Set(seen.GetDateTime(false));
}

}  // namespace sakanova
