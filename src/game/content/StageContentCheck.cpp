// The stage checks of check-content. Each stage template of the stage list is built in the
// check's own scene and asked what the running game would ask it: every spot files under a
// key no other spot holds, every spot carries its interaction's number, every target key of
// the stage's script resolves, and every fish the stage catches or cooks (and the dish it
// becomes) has its table row.
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/resources/TemplateLoader.h"
#include "engine/scene/GameObject.h"
#include "game/content/ContentCheck.h"
#include "game/content/SceneTemplates.h"
#include "game/core/Function.h"
#include "game/data/DataManager.h"
#include "game/progress/Interaction.h"
#include "game/progress/ObjectInteractionFishingPlace.h"
#include "game/progress/PayToOpen.h"
#include "game/stage/Stage.h"
#include "game/stations/ChefSeat_Buffet.h"
#include "game/stations/Farm.h"
#include "game/travel/PortController.h"

namespace sakanova {

namespace {

// Names objects the way a designer finds them in the file: by name and file id, or, inside
// a prefab instance, by name under the nearest object that has an id in this file.
class ObjectNames {
  public:
    explicit ObjectNames(const engine::TemplateInstance& instance) {
        for (const auto& [fileId, liveId] : instance.ids) m_fileIds.emplace(liveId, fileId);
    }
    std::string operator()(const engine::Component* c) const {
        return c ? (*this)(c->gameObject()) : "nothing";
    }
    std::string operator()(const engine::GameObject* o) const {
        if (!o) return "nothing";
        std::string path = o->name();
        for (const engine::Transform* t = o->transform(); t; t = t->parent()) {
            auto it = m_fileIds.find(t->gameObject()->id());
            if (it == m_fileIds.end()) continue;
            if (t == o->transform()) return "object '" + path + "' (id " + std::to_string(it->second) + ")";
            return "object '" + path + "' under '" + t->gameObject()->name() + "' (id " +
                   std::to_string(it->second) + ")";
        }
        return "object '" + path + "'";
    }

  private:
    std::map<uint64_t, int64_t> m_fileIds;
};

std::string Two(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

// Guide kinds whose Variable is a number of seconds or is not used.
bool GuideTakesTargetKey(GuideType t) {
    switch (t) {
        case GuideType::T_Wait:
        case GuideType::T_CookComplete:
        case GuideType::T_OpenSushibar:
        case GuideType::T_OpenTravel:
        case GuideType::T_OpenPort:
        case GuideType::T_PortFreeEnd:
        case GuideType::T_AdsOn:
        case GuideType::T_Review:
            return false;
        default:
            return true;
    }
}

struct StageUnderCheck {
    std::string file;  // "Stage/Stage01.json"
    Stage* stage;
    const ObjectNames& name;
    std::vector<std::string>& problems;

    void Add(const std::string& line) { problems.push_back(file + ": " + line); }

    void Registrations() {
        for (const Stage::DuplicateRegistration& d : stage->RegisterPayToOpens())
            Add(name(d.ignored) + ": " + d.message + " (first filed: " + name(d.kept) + ")");
    }

    void Numbers() {
        std::set<const PayToOpen*> listed;
        for (const auto& r : stage->payToOpenList) listed.insert(r.Get());
        std::set<const Interaction*> listedInteractions;
        for (const auto& r : stage->interactionList) listedInteractions.insert(r.Get());

        for (PayToOpen* spot : stage->gameObject()->GetComponentsInChildren<PayToOpen>(true)) {
            const Interaction* i = spot->Interaction();
            if (!i)
                Add(name(spot) + ": pay-to-open spot " + std::to_string(spot->No()) +
                    " unlocks no interaction");
            else if (i->No() != spot->No())
                Add(name(spot) + ": pay-to-open spot number " + std::to_string(spot->No()) +
                    " differs from its interaction's number " + std::to_string(i->No()) + " (" + name(i) +
                    ")");
            if (!listed.count(spot))
                Add(name(spot) + ": pay-to-open spot is not in the Stage's payToOpenList");
        }
        std::map<int, const Interaction*> numbers;
        for (Interaction* i : stage->gameObject()->GetComponentsInChildren<Interaction>(true)) {
            if (!listedInteractions.count(i))
                Add(name(i) + ": interaction is not in the Stage's interactionList");
            auto [it, fresh] = numbers.emplace(i->No(), i);
            if (!fresh)
                Add(name(i) + ": interaction number " + std::to_string(i->No()) + " is already used by " +
                    name(it->second) + "; the save would open both together");
        }
    }

    void Script(const DataManager& data, int stageNo) {
        const StageProgressMap* steps = data.GetStageProgress(stageNo - 1);
        if (!steps) return;
        std::string csv = "Table/StageProgress" + Two(stageNo) + ".csv";
        auto report = [&](int step, const std::string& what, const std::string& key, const std::string& why) {
            problems.push_back(csv + " step " + std::to_string(step) + ", " + what + " '" + key +
                               "': does not resolve in " + file + (why.empty() ? "" : ": " + why));
        };
        std::set<const PayToOpen*> scripted;
        for (const auto& [stepNo, step] : *steps) {
            for (const ProgressData_Guide& g : step.GuideProgressList) {
                if (!GuideTakesTargetKey(g.GuideType)) continue;
                // The ship is made by the port when the stage is built; a port is enough here.
                if (g.Variable == "Ship" && stage->PortController()) continue;
                std::string why;
                if (!stage->FindTarget(g.Variable, &why))
                    report(stepNo, std::string(Function::GetEnumName(g.GuideType)) + " target", g.Variable,
                           why);
            }
            for (const ProgressData_PayToOpen& p : step.PayToOpenProgressList) {
                std::string why;
                engine::Transform* t = stage->FindTarget(p.Target, &why);
                PayToOpen* spot = t ? t->gameObject()->GetComponent<PayToOpen>() : nullptr;
                if (!t)
                    report(stepNo, "pay-to-open target", p.Target, why);
                else if (!spot)
                    report(stepNo, "pay-to-open target", p.Target,
                           "it names " + name(t->gameObject()) + ", which is no pay-to-open spot");
                else
                    scripted.insert(spot);
            }
        }
        // A spot no step names is never shown or hidden by the script: it stays as built.
        for (const auto& r : stage->payToOpenList)
            if (const PayToOpen* spot = r.Get(); spot && !scripted.count(spot))
                Add(name(spot) + ": pay-to-open spot " + std::to_string(spot->No()) + " is in no step of " +
                    csv);
    }

    void FishRows(const DataManager& data) {
        std::set<std::string> reported;
        auto need = [&](const engine::Component* where, PickupObjectType fish) {
            std::string fishName = Function::GetEnumName(fish);
            const FishData* f = data.GetFishData(fish);
            if (!f) {
                if (reported.insert(fishName).second)
                    Add(name(where) + ": fish " + fishName + " has no row in Table/Fish.csv");
                return;
            }
            if (!data.GetSushiData(f->SushiType) && reported.insert(fishName + ">").second)
                Add(name(where) + ": dish " + Function::GetEnumName(f->SushiType) + " (made from " +
                    fishName + ") has no row in Table/Sushi.csv");
        };
        for (auto* place : stage->gameObject()->GetComponentsInChildren<ObjectInteractionFishingPlace>(true))
            need(place, place->FishType());
        for (auto* chef : stage->gameObject()->GetComponentsInChildren<ChefSeat_Buffet>(true))
            need(chef, chef->FishType());
        if (!stage->sushibarTunas.empty() || stage->portContoller.Get()) need(stage, PickupObjectType::Tuna);
    }

    void Farms() {
        for (Farm* farm : stage->gameObject()->GetComponentsInChildren<Farm>(true)) {
            if (!(farm->m_growUpTime > 0))
                Add(name(farm) +
                    ": m_growUpTime 0: the field's crops are ripe at once, with nothing to see grow");
            if (!farm->FarmStack())
                Add(name(farm) + ": farm field has no m_farmStack: its crops are never handed out");
            for (size_t i = 0; i < farm->m_crops.size(); ++i)
                if (!farm->m_crops[i].Get()) Add(name(farm) + ": crop " + std::to_string(i) + " is not set");
        }
    }
};

void CheckStages(ContentCheckContext& ctx, std::vector<std::string>& problems) {
    auto list = ctx.templates.PeekField(SceneTemplates::kMainScene, "GameManager", "stageList");
    if (!list || !list->is_array() || list->empty()) return;  // the stage-list check reports it
    DataManager* data = DataManager::instance();
    bool tables = false;
    data->Load([&] { tables = true; });  // the table check reports a table that does not load

    int count = static_cast<int>(list->size());
    for (int i = 0; i < count; ++i) {
        if (!(*list)[static_cast<size_t>(i)].is_string()) continue;
        std::string templateName = (*list)[static_cast<size_t>(i)].get<std::string>();
        engine::TemplateLoader loader(ctx.engine.scene(), ctx.templates);
        std::string error;
        auto instance = loader.Instantiate(templateName, nullptr, &error);
        if (!instance) continue;  // the template check reports why it does not build
        if (Stage* stage = instance->Find<Stage>()) {
            ObjectNames names(*instance);
            StageUnderCheck check{templateName + ".json", stage, names, problems};
            check.Registrations();
            check.Numbers();
            check.Farms();
            if (tables) {
                // Stage number n plays template (n − 1) mod count.
                for (int stageNo = i + 1; stageNo <= 99; stageNo += count) check.Script(*data, stageNo);
                check.FishRows(*data);
            }
        }
        for (engine::GameObject* root : instance->roots) ctx.engine.scene().DestroyImmediate(root);
    }
}

}  // namespace

SAKANOVA_REGISTER_CONTENT_CHECK("stages", CheckStages)

}  // namespace sakanova
