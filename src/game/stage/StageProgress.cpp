/*
 * Walks the restaurant through its script of steps, counted from 1 in StageLv but stored from
 * index 0. SetStageLv enters a step, StageProgress runs the step's tutorial entries one after
 * another through their success callbacks, and CheckStageProgress ends the step once no pay spot
 * holds it back and enters the next. After the last step StageLv stands one above the size of the
 * list, and nothing further runs.
 */
#include "game/stage/Stage.h"

#include <string>
#include <vector>

#include "game/progress/Interaction.h"
#include "game/progress/PayToOpen.h"
#include "game/save/UserDataManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/stage/StageHelpers.h"
#include "game/tutorial/Tutorial.h"

namespace sakanova {

namespace {

using stage_helpers::CurrentStageNo;
using stage_helpers::Digits;

}  // namespace

// ---------------------------------------------------------------------------------------
// Progress through the stage script

void Stage::SetStageLv(int lv) {
    StageLv = lv;
    if (lv >= 1 && static_cast<int>(stageProgressDataList.size()) >= lv) {
        for (engine::Component* c : stageProgressDataList[static_cast<size_t>(lv - 1)])
            if (auto* spot = dynamic_cast<PayToOpen*>(c)) spot->OpenCheck();
        StageProgress(lv - 1, 0);
    }
    UserDataManager::instance()->SetStageLv(lv);
}

// Entries that are no tutorial are passed over in the loop; a tutorial ends the call, and its
// success calls back in at step + 1. With a spot at 0 and tutorials at 1 and 2, a call with step 0
// starts entry 1, whose success starts entry 2, whose success reaches CheckStageProgress.
void Stage::StageProgress(int index, int step) {
    while (true) {
        // A late success of an earlier step's entry changes nothing.
        if (StageLv != index + 1) return;
        if (index < 0 || index >= static_cast<int>(stageProgressDataList.size())) return;
        const auto& list = stageProgressDataList[static_cast<size_t>(index)];
        if (step >= static_cast<int>(list.size())) {
            CheckStageProgress();
            return;
        }
        if (auto* entry = dynamic_cast<Tutorial*>(list[static_cast<size_t>(step)])) {
            engine::ObjectRef<Stage> self(this);
            // Set before Execute, so a success raised during Execute already finds its callback.
            // The callback holds a checked reference instead of a bare this, because the stage may
            // be gone by then.
            entry->Initialize([self, index, step] {
                if (Stage* s = self.Get()) s->StageProgress(index, step + 1);
            });
            entry->Execute();
            return;
        }
        ++step;
    }
}

void Stage::CheckStageProgress() {
    if (StageLv < 1 || static_cast<int>(stageProgressDataList.size()) < StageLv) return;
    // One spot that is neither open nor passed by the tutorial keeps the step going; a step
    // without spots is not held back here.
    for (engine::Component* c : stageProgressDataList[static_cast<size_t>(StageLv - 1)])
        if (auto* spot = dynamic_cast<PayToOpen*>(c);
            spot && !spot->InteractionOpen() && !spot->TutorialPass())
            return;
    for (engine::Component* c : stageProgressDataList[static_cast<size_t>(StageLv - 1)])
        if (auto* entry = dynamic_cast<Tutorial*>(c)) entry->StepEnded();
    AnalyticsManager* analytics = AnalyticsManager::instance();
    std::string mode = std::to_string(static_cast<int>(UserDataManager::instance()->ABTest()));
    int stageNo = CurrentStageNo();
    analytics->ProgressionEvent("Complete", mode + Digits(stageNo, 2), Digits(StageLv, 3));
    analytics->CustomEvent("Clear", {{"StageNo", Digits(stageNo, 3)}, {"Step", Digits(StageLv, 3)}});
    analytics->StepEnd(stageNo, StageLv);
    // StageLv changes here: the events above name the finished step and those below the one now
    // entered, so none may move across this line.
    SetStageLv(StageLv + 1);
    analytics->ProgressionEvent("Start", mode + Digits(stageNo, 2), Digits(StageLv, 3));
    analytics->CustomEvent("Start", {{"StageNo", Digits(stageNo, 3)}, {"Step", Digits(StageLv, 3)}});
    analytics->SetStepTime(0);
    analytics->StepTimeSave();
}

void Stage::NextStepForEditor() {
    // StageLv is read again after every step: a step completed on the way counts too.
    for (int i = 0; i < StageLv && i < static_cast<int>(stageProgressDataList.size()); ++i) {
        // A copy, so the loop does not depend on the stage's own list while PayMoney runs.
        std::vector<engine::Component*> list = stageProgressDataList[static_cast<size_t>(i)];
        for (engine::Component* c : list) {
            auto* spot = dynamic_cast<PayToOpen*>(c);
            if (!spot || spot->InteractionOpen()) continue;
            if (sakanova::Interaction* interaction = spot->Interaction())
                UserDataManager::instance()->SetOpenInteraction(interaction->No());
            spot->PayMoney(0);
        }
    }
    CheckStageProgress();
}

}  // namespace sakanova
