/*
 * Turns the current stage's progress table into live components: each step becomes one list in
 * stageProgressDataList, guide entries first and pay-to-open spots after them. Guides are made
 * through makers looked up in GuideRegistry, while spots are found by target key and given their
 * price. Without a DataManager, a GameManager or a table, only the empty script object is created.
 */
#include "game/stage/Stage.h"

#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameManager.h"
#include "game/data/DataManager.h"
#include "game/progress/PayToOpen.h"
#include "game/tutorial/GuideContext.h"
#include "game/tutorial/GuideRegistry.h"
#include "game/tutorial/Tutorial.h"

namespace sakanova {

namespace {

using engine::Log;

// A key that resolves to nothing and an object that lacks a T both come out as null, so the caller
// needs one test.
template <class T>
T* At(engine::Transform* t) {
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Building the stage script

void Stage::BuildStageScript() {
    engine::GameObject* script = scene()->CreateObject("GuideScript", transform());
    // Built inactive, so no entry wakes before it has been switched off.
    script->SetActive(false);
    const DataManager* data = DataManager::TryInstance();
    GameManager* gm = GameManager::TryInstance();
    const StageProgressMap* steps =
        (data && gm) ? data->GetStageProgress(gm->CurrentStageNo_Real()) : nullptr;
    if (steps) {
        for (const auto& [stepNo, step] : *steps) {
            std::vector<engine::Component*> list;
            for (const ProgressData_Guide& guide : step.GuideProgressList)
                if (engine::Component* entry = MakeGuide(script, guide)) list.push_back(entry);
            for (size_t i = 0; i < step.PayToOpenProgressList.size(); ++i) {
                const ProgressData_PayToOpen& entry = step.PayToOpenProgressList[i];
                PayToOpen* spot = At<PayToOpen>(GetTarget(entry.Target));
                if (!spot) {
                    Log::Write("Stage script : no pay-to-open spot at " + entry.Target + " (step " +
                               std::to_string(stepNo) + ")");
                    Log::Write(std::to_string(i));
                    continue;
                }
                spot->Set(entry.Pay);
                list.push_back(spot);
            }
            // A step is filed even when its list stayed empty. RestoreProgress takes position j as
            // passed when j < StageLv - 1, so leaving a step out would shift the ones after it.
            stageProgressDataList.push_back(std::move(list));
        }
    }
    script->SetActive(true);
}

engine::Component* Stage::MakeGuide(engine::GameObject* script, const ProgressData_Guide& guide) {
    // Each kind of entry files its own maker with the guide registry.
    GuideRegistry::Maker make = GuideRegistry::Find(guide.GuideType);
    Tutorial* entry = make ? make(GuideContext{script, guide.Variable, *this}) : nullptr;
    // Disabled here, the entry stays off when BuildStageScript activates the script object at its
    // end.
    if (entry) entry->SetEnabled(false);
    return entry;
}

}  // namespace sakanova
