#include "game/stage/Stage.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "game/characters/BuildStageNavMesh.h"
#include "game/characters/CustomerContoller.h"
#include "game/characters/NPCGenerateManager.h"
#include "game/characters/PathController.h"
#include "game/characters/PathController_Buffet.h"
#include "game/characters/PlayerController.h"
#include "game/characters/ServingController.h"
#include "game/characters/ServingWorkerController.h"
#include "game/core/BuffManager.h"
#include "game/core/Enums.h"
#include "game/core/Function.h"
#include "game/core/GameManager.h"
#include "game/data/DataManager.h"
#include "game/effects/EffectManager.h"
#include "game/progress/BuffetInteraction.h"
#include "game/progress/HireInteraction.h"
#include "game/progress/ObjectInteractionCounter.h"
#include "game/progress/ObjectInteractionDishWasher.h"
#include "game/progress/ObjectInteractionFarmBranch.h"
#include "game/progress/ObjectInteractionFarmRadish.h"
#include "game/progress/ObjectInteractionFishingPlace.h"
#include "game/progress/ObjectInteractionTable.h"
#include "game/progress/PayToOpen.h"
#include "game/progress/SushibarInteraction_Tuna.h"
#include "game/save/UserDataManager.h"
#include "game/seating/BuffetLine.h"
#include "game/seating/ChairSeat.h"
#include "game/seating/ChairSeat_Buffet.h"
#include "game/seating/CounterWaitingLine.h"
#include "game/seating/WaitingLine.h"
#include "game/services/AnalyticsManager.h"
#include "game/stacks/CookObjectStack.h"
#include "game/stacks/ObjectStack.h"
#include "game/stacks/PickupObject.h"
#include "game/stacks/PickupObjectManager.h"
#include "game/stage/StageRecordRepair.h"
#include "game/stations/ChefSeat.h"
#include "game/stations/ChefSeat_Buffet.h"
#include "game/stations/CounterSeat.h"
#include "game/stations/Farm.h"
#include "game/stations/Farm_Branch.h"
#include "game/stations/Farm_Radish.h"
#include "game/stations/FishingSeat.h"
#include "game/stations/Menu.h"
#include "game/stations/Sushibar_TableTuna.h"
#include "game/stations/Table_Buffet.h"
#include "game/travel/PortController.h"
#include "game/travel/Ship.h"
#include "game/travel/Travel.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/Tutorial_AdsOn.h"
#include "game/tutorial/Tutorial_CameraMove.h"
#include "game/tutorial/Tutorial_CameraMove_EnterChairNpc.h"
#include "game/tutorial/Tutorial_CameraMove_ExitChairNpc.h"
#include "game/tutorial/Tutorial_CheckPickupFish.h"
#include "game/tutorial/Tutorial_CheckPickupFish2.h"
#include "game/tutorial/Tutorial_CookComplete.h"
#include "game/tutorial/Tutorial_GuideArrow_CounterSeat.h"
#include "game/tutorial/Tutorial_GuideArrow_PayToOpen.h"
#include "game/tutorial/Tutorial_GuideArrow_Seat.h"
#include "game/tutorial/Tutorial_GuideArrow_StackPull.h"
#include "game/tutorial/Tutorial_GuideArrow_StackPullFishing.h"
#include "game/tutorial/Tutorial_GuideArrow_StackPullSushibar.h"
#include "game/tutorial/Tutorial_GuideArrow_StackPush.h"
#include "game/tutorial/Tutorial_OpenCheck.h"
#include "game/tutorial/Tutorial_OpenPort.h"
#include "game/tutorial/Tutorial_OpenSushibar.h"
#include "game/tutorial/Tutorial_OpenTravel.h"
#include "game/tutorial/Tutorial_PortFreeEnd.h"
#include "game/tutorial/Tutorial_Review.h"
#include "game/tutorial/Tutorial_StackCheck.h"
#include "game/tutorial/Tutorial_Wait.h"
#include "game/ui/UIManager.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Stage)

namespace {

using engine::Log;

std::string Digits(int v, int width) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%0*d", width, v);
    return buf;
}

engine::Random& Rng() {
    return engine::Engine::Current()->random();
}

int CurrentStageNo() {
    GameManager* gm = GameManager::TryInstance();
    return gm ? gm->CurrentStageNo : 1;
}

// A whole number written in decimal, nothing before or after it.
bool ParseInt(const std::string& text, int* out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, *out);
    return r.ec == std::errc() && r.ptr == end;
}

bool ParseFloat(const std::string& text, float* out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, *out);
    return r.ec == std::errc() && r.ptr == end;
}

std::vector<std::string> SplitKey(const std::string& key) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t cut = key.find('_', start);
        parts.push_back(key.substr(start, cut - start));
        if (cut == std::string::npos) break;
        start = cut + 1;
    }
    return parts;
}

template <class T>
T* At(engine::Transform* t) {
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

engine::Transform* TransformOf(const engine::Component* c) {
    return c ? c->transform() : nullptr;
}

// The pile a guide entry points at: the worker seat's there, else the first pile among the
// target's children.
Stack* PileAt(engine::Transform* t, bool seatOnly) {
    if (!t) return nullptr;
    if (auto* seat = At<WorkerSeat>(t)) return seat->ObjectStack();
    if (seatOnly) return nullptr;
    return t->gameObject()->GetComponentInChildren<Stack>(true);
}

// Which upgrade a key names, by its name; Hire for the hire keys.
struct UpgradeKey {
    const char* name;
    CharacterType npc;
    WorkerUpgradeType upgrade;
};
constexpr UpgradeKey kUpgradeKeys[] = {
    {"FishHire", CharacterType::Fishing, WorkerUpgradeType::Hire},
    {"CookHire", CharacterType::Cooking, WorkerUpgradeType::Hire},
    {"ServingHire", CharacterType::Serving, WorkerUpgradeType::Hire},
    {"CounterHire", CharacterType::Counter, WorkerUpgradeType::Hire},
    {"FishSpeed", CharacterType::Fishing, WorkerUpgradeType::FishingSpeedUp},
    {"FishStorage", CharacterType::Fishing, WorkerUpgradeType::FishingStorageUp},
    {"CookSpeed", CharacterType::Cooking, WorkerUpgradeType::CookSpeedUp},
    {"CookStorage", CharacterType::Cooking, WorkerUpgradeType::CookStorageUp},
    {"ServingSpeed", CharacterType::Serving, WorkerUpgradeType::ServingSpeedUp},
    {"ServingCarry", CharacterType::Serving, WorkerUpgradeType::ServingCarryUp},
    {"PlayerSpeed", CharacterType::Normal, WorkerUpgradeType::PlayerSpeedUp},
    {"PlayerCarry", CharacterType::Normal, WorkerUpgradeType::PlayerCarryUp},
};

constexpr const char* kNumberedNames[] = {
    "FishingPlace", "FishingSeat",   "ChefSeat",        "ChefSeatTuna", "ChairSeat", "Sushibar",
    "SushibarTuna", "SushibarPay",   "SushibarTunaPay", "Table",        "Counter",   "CounterSeat",
    "DishWasher",   "FarmBranchPay", "FarmRadishPay",   "FarmBranch",   "FarmRadish"};

template <class V>
V FindIn(const OrderedMap<int, V>& map, int key, const char* mapName, std::string* why) {
    const V* v = map.Find(key);
    if (v && *v) return *v;
    // A section filed without a chef seat, say, is as missing as an unfiled one.
    if (why) *why = std::string(v ? "empty entry " : "no entry ") + std::to_string(key) + " in " + mapName;
    return nullptr;
}

template <class T>
T* FindInList(const std::vector<engine::ObjectRef<T>>& list, int k, const char* listName, std::string* why) {
    if (k < 1 || k > static_cast<int>(list.size())) {
        if (why) *why = std::string("no entry ") + std::to_string(k) + " in " + listName;
        return nullptr;
    }
    T* t = list[static_cast<size_t>(k - 1)].Get();
    if (!t && why) *why = std::string("entry ") + std::to_string(k) + " of " + listName + " is empty";
    return t;
}

constexpr WorkerUpgradeType kStartUpgrades[] = {
    WorkerUpgradeType::FishingSpeedUp, WorkerUpgradeType::FishingStorageUp, WorkerUpgradeType::CookSpeedUp,
    WorkerUpgradeType::CookStorageUp,  WorkerUpgradeType::ServingCarryUp,   WorkerUpgradeType::ServingSpeedUp,
    WorkerUpgradeType::PlayerCarryUp,  WorkerUpgradeType::PlayerSpeedUp};

}  // namespace

void Stage::Reflect(engine::FieldTable<Stage>& t) {
    t.Field("m_buffet", &Stage::m_buffet);
    t.Field("pathController", &Stage::pathController);
    t.Field("servingController", &Stage::servingController);
    t.Field("portContoller", &Stage::portContoller);
    t.Field("playerController", &Stage::playerController);
    t.Field("travel", &Stage::travel);
    t.Field("sushibars", &Stage::sushibars);
    t.Field("sushibarTunas", &Stage::sushibarTunas);
    t.Field("buffetTables", &Stage::buffetTables);
    t.Field("farms", &Stage::farms);
    t.Field("menus", &Stage::menus);
    t.Field("fishingSeats", &Stage::fishingSeats);
    t.Field("chefSeats", &Stage::chefSeats);
    t.Field("chairSeats", &Stage::chairSeats);
    t.Field("eatFoodCount", &Stage::eatFoodCount);
    t.StructList("incomeDatas", &Stage::incomeDatas, [](engine::FieldTable<IncomeData>& s) {
        s.Field("IncomePerMinute", &IncomeData::IncomePerMinute);
        s.Field("IncomeMax", &IncomeData::IncomeMax);
    });
    t.Field("vipMoneyList", &Stage::vipMoneyList);
    t.Field("tunaMoneyList", &Stage::tunaMoneyList);
    t.Field("interactionList", &Stage::interactionList);
    t.Field("payToOpenList", &Stage::payToOpenList);
}

Stage* Stage::Of(const engine::Component* component) {
    if (component && component->gameObject())
        if (Stage* s = component->gameObject()->GetComponentInParent<Stage>()) return s;
    GameManager* gm = GameManager::TryInstance();
    return gm ? gm->CurrentStage : nullptr;
}

sakanova::PlayerController* Stage::PlayerController() const {
    return playerController.Get();
}
sakanova::ServingController* Stage::ServingController() const {
    return servingController.Get();
}
sakanova::PortController* Stage::PortController() const {
    return portContoller.Get();
}
sakanova::PathController* Stage::PathManager() const {
    return pathController.Get();
}

// ---------------------------------------------------------------------------------------
// Assembly

void Stage::Initialize() {
    // 1. The player and the port; every upgrade starts at level 1, and the open hire and
    // upgrade spots raise their levels again in step 5.
    if (auto* player = playerController.Get()) player->Initialize();
    if (auto* port = portContoller.Get()) port->Initialize();
    for (WorkerUpgradeType type : kStartUpgrades) SetWorkerUpgrade(type, 1, true);

    // 2. and 3.
    RegisterPayToOpens();
    BuildStageScript();

    // 4.
    SetTravel(false);
    if (auto* serving = servingController.Get()) serving->Initialize();
    if (auto* path = pathController.Get()) path->Initialize();
    NPCGenerateManager* generator = NPCGenerateManager::instance();
    generator->RefreshTime();
    generator->GenerateNPC = true;

    // 5. and 6.
    StageRecordRepair::Apply(*this);  // the stored values, checked against this restaurant first
    UserDataManager* user = UserDataManager::instance();
    for (const auto& ref : interactionList)
        if (sakanova::Interaction* i = ref.Get()) i->Initialize(user->IsOpenInteraction(i->No()));
    for (const auto& ref : payToOpenList) {
        PayToOpen* spot = ref.Get();
        if (!spot) continue;
        int remain = user->GetRemainMoney(spot->No());
        spot->m_time = 0;
        spot->m_tickTime = 0;
        spot->m_remainPrice = remain < 1 ? spot->m_price : remain;
    }

    // 7. Stations.
    for (auto& [lv, seat] : fishingSeatDictionary)
        if (seat) seat->Initialize();
    for (auto& [lv, seat] : counterSeatDictionary)
        if (seat) seat->Initialize();
    for (size_t i = 0; i < std::max(sushibars.size(), sushibarTunas.size()); ++i) {
        if (i < sushibars.size())
            if (Sushibar* bar = sushibars[i].Get()) bar->Initialize(static_cast<int>(i));
        if (i < sushibarTunas.size())
            if (Sushibar_TableTuna* tuna = sushibarTunas[i].Get()) tuna->Initialize(static_cast<int>(i));
    }
    for (const auto& ref : farms)
        if (Farm* farm = ref.Get()) farm->Initialize();
    RefreshSushibarLv();

    BuildStageNavMesh(this);  // the floor as the restored restaurant has it, opened areas included

    // 8. Whatever cannot be restored is left out; the restaurant still opens.
    RestorePeopleAndGoods();

    // 9. to 11.
    RestoreProgress();
    RestoreMenus();
    generator->HirePartTimeNpc(CharacterType::Fishing);
    generator->HirePartTimeNpc(CharacterType::Cooking);
    generator->HirePartTimeNpc(CharacterType::Serving);
    user->ForgetWorkerPositions();  // the hires have read their posts; each counts itself on sitting

    // 12. The current step starts again from its first entry once the restaurant has settled.
    GameManager::Delay(gameObject(), 2.0f, [this] { SetStageLv(UserDataManager::instance()->StageLv()); });
    // 13. The interaction gauge floats over the boss.
    if (auto* player = playerController.Get())
        UIManager::instance()->uIInteraction().Initialize(player->transform());
}

std::vector<Stage::DuplicateRegistration> Stage::RegisterPayToOpens() {
    std::vector<DuplicateRegistration> duplicates;
    auto duplicate = [&](const std::string& message, PayToOpen* kept, PayToOpen* ignored) {
        Log::Write(message);
        duplicates.push_back({message, kept, ignored});
    };
    // Files `spot` under `key` of `map`, or reports the spot already there.
    auto file = [&](OrderedMap<int, PayToOpen*>& map, int key, PayToOpen* spot, const char* text) {
        if (map.Add(key, spot)) return true;
        duplicate(std::string(text) + std::to_string(key), *map.Find(key), spot);
        return false;
    };

    for (const auto& ref : payToOpenList) {
        PayToOpen* spot = ref.Get();
        sakanova::Interaction* interaction = spot ? spot->Interaction() : nullptr;
        if (!interaction) continue;
        // A tuna bar is a bar too, so it is tested first.
        if (auto* hire = dynamic_cast<HireInteraction*>(interaction)) {
            auto& levels = upgradeDictionary.GetOrAdd(hire->NPCType()).GetOrAdd(hire->WorkerUpgradeType());
            if (!levels.Add(hire->WorkerUpgradeLv(), spot))
                duplicate(std::string("Already contains interaction : ") +
                              Function::GetEnumName(hire->NPCType()) + " " +
                              Function::GetEnumName(hire->WorkerUpgradeType()) + " " +
                              std::to_string(hire->WorkerUpgradeLv()),
                          *levels.Find(hire->WorkerUpgradeLv()), spot);
        } else if (auto* fishing = dynamic_cast<ObjectInteractionFishingPlace*>(interaction)) {
            int lv = fishing->FishingPlaceUpgradeLv();
            if (file(fishingDictionary, lv, spot, "Already contains fishing interaction : "))
                fishingSeatDictionary.Add(lv, fishing->FishingSeat());
        } else if (auto* tuna = dynamic_cast<SushibarInteraction_Tuna*>(interaction)) {
            int no = tuna->SushibarNo();
            if (file(sushibarTunaDictionary, no, spot, "Already contains sushibar tuna interaction : ")) {
                chefSeatTunaDictionary.Add(no, tuna->ChefSeat());
                auto& chairs = chairSeatTunaDictionary.GetOrAdd(no);
                for (const auto& c : tuna->Chairs())
                    if (ChairSeat* chair = c.Get()) chairs.push_back(chair);
            }
        } else if (auto* bar = dynamic_cast<SushibarInteraction*>(interaction)) {
            int no = bar->SushibarNo();
            if (file(sushibarDictionary, no, spot, "Already contains sushibar interaction : ")) {
                chefSeatDictionary.Add(no, bar->ChefSeat());
                auto& chairs = chairSeatDictionary.GetOrAdd(no);
                for (const auto& c : bar->Chairs())
                    if (ChairSeat* chair = c.Get()) chairs.push_back(chair);
            }
        } else if (auto* buffet = dynamic_cast<BuffetInteraction*>(interaction)) {
            int no = buffet->SushibarNo();
            if (file(sushibarDictionary, no, spot, "Already contains sushibar interaction : "))
                chefSeatDictionary.Add(no, buffet->ChefSeat());
        } else if (auto* table = dynamic_cast<ObjectInteractionTable*>(interaction)) {
            file(buffetTableDictionary, table->TableNo(), spot, "Already contains table interaction : ");
        } else if (auto* counter = dynamic_cast<ObjectInteractionCounter*>(interaction)) {
            int lv = counter->CounterUpgradeLv();
            if (file(counterDictionary, lv, spot, "Already contains counter interaction : "))
                counterSeatDictionary.Add(lv, counter->CounterSeat());
        } else if (auto* washer = dynamic_cast<ObjectInteractionDishWasher*>(interaction)) {
            file(dishWasherDictionary, washer->DishWasherUpgradeLv(), spot,
                 "Already contains dishwasher interaction : ");
        } else if (auto* branch = dynamic_cast<ObjectInteractionFarmBranch*>(interaction)) {
            // Farm fields have no message of their own: a repeated level keeps the first quietly.
            if (branchDictionary.Add(branch->FarmBranchUpgradeLv(), spot))
                farmBranchDictionary.Add(branch->FarmBranchUpgradeLv(), branch->FarmBranch());
        } else if (auto* radish = dynamic_cast<ObjectInteractionFarmRadish*>(interaction)) {
            if (radishDictionary.Add(radish->FarmRadishUpgradeLv(), spot))
                farmRadishDictionary.Add(radish->FarmRadishUpgradeLv(), radish->FarmRadish());
        }
    }
    return duplicates;
}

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
            stageProgressDataList.push_back(std::move(list));
        }
    }
    script->SetActive(true);
}

engine::Component* Stage::MakeGuide(engine::GameObject* script, const ProgressData_Guide& guide) {
    const std::string& v = guide.Variable;
    Tutorial* entry = nullptr;
    switch (guide.GuideType) {
        case GuideType::T_CameraMove: {
            auto* c = script->AddComponent<Tutorial_CameraMove>();
            c->m_target.Reset(GetTarget(v));
            entry = c;
            break;
        }
        case GuideType::T_Wait: {
            auto* c = script->AddComponent<Tutorial_Wait>();
            if (!ParseFloat(v, &c->m_waitTime)) {
                Log::Write("Stage script : T_Wait needs seconds, got \"" + v + "\"; waiting 0 s");
                c->m_waitTime = 0;
            }
            entry = c;
            break;
        }
        case GuideType::T_GuideArrow_Seat: {
            auto* c = script->AddComponent<Tutorial_GuideArrow_Seat>();
            c->Set(At<WorkerSeat>(GetTarget(v)));
            entry = c;
            break;
        }
        case GuideType::T_GuideArrow_Seat_Counter: {
            auto* c = script->AddComponent<Tutorial_GuideArrow_CounterSeat>();
            c->Set(At<WorkerSeat>(GetTarget(v)));
            entry = c;
            break;
        }
        case GuideType::T_GuideArrow_StackPull: {
            auto* c = script->AddComponent<Tutorial_GuideArrow_StackPull>();
            c->Set(TransformOf(PileAt(GetTarget(v), false)));
            entry = c;
            break;
        }
        case GuideType::T_GuideArrow_StackPull_Fishing: {
            auto* c = script->AddComponent<Tutorial_GuideArrow_StackPullFishing>();
            c->Set(TransformOf(PileAt(GetTarget(v), false)));
            entry = c;
            break;
        }
        case GuideType::T_GuideArrow_StackPullSushibar: {
            auto* c = script->AddComponent<Tutorial_GuideArrow_StackPullSushibar>();
            c->Set(At<Sushibar>(GetTarget(v)));
            entry = c;
            break;
        }
        case GuideType::T_GuideArrow_StackPush: {
            auto* c = script->AddComponent<Tutorial_GuideArrow_StackPush>();
            c->Set(TransformOf(PileAt(GetTarget(v), true)));
            entry = c;
            break;
        }
        case GuideType::T_GuideArrow_PayToOpen: {
            auto* c = script->AddComponent<Tutorial_GuideArrow_PayToOpen>();
            c->Set(GetTarget(v));
            entry = c;
            break;
        }
        case GuideType::T_StackCheck: {
            auto* c = script->AddComponent<Tutorial_StackCheck>();
            engine::Transform* t = GetTarget(v);
            c->Set(t ? t->gameObject()->GetComponentInChildren<ObjectStack>(true) : nullptr, 1);
            entry = c;
            break;
        }
        case GuideType::T_CookComplete:
            entry = script->AddComponent<Tutorial_CookComplete>();
            break;
        case GuideType::T_OpenSushibar:
            entry = script->AddComponent<Tutorial_OpenSushibar>();
            break;
        case GuideType::T_OpenTravel:
            entry = script->AddComponent<Tutorial_OpenTravel>();
            break;
        case GuideType::T_CameraMoveEnterNpc: {
            auto* c = script->AddComponent<Tutorial_CameraMove_EnterChairNpc>();
            c->m_sushibar.Reset(At<Sushibar>(GetTarget(v)));
            entry = c;
            break;
        }
        case GuideType::T_CameraMoveExitNpc: {
            auto* c = script->AddComponent<Tutorial_CameraMove_ExitChairNpc>();
            c->m_sushibar.Reset(At<Sushibar>(GetTarget(v)));
            entry = c;
            break;
        }
        case GuideType::T_OpenPort:
            entry = script->AddComponent<Tutorial_OpenPort>();
            break;
        case GuideType::T_PortFreeEnd:
            entry = script->AddComponent<Tutorial_PortFreeEnd>();
            break;
        case GuideType::T_AdsOn:
            entry = script->AddComponent<Tutorial_AdsOn>();
            break;
        case GuideType::T_Review:
            entry = script->AddComponent<Tutorial_Review>();
            break;
        case GuideType::T_CheckPickupFish: {
            auto* c = script->AddComponent<Tutorial_CheckPickupFish>();
            c->Set(At<WorkerSeat>(GetTarget(v)));
            entry = c;
            break;
        }
        case GuideType::T_CheckPickupFish2: {
            auto* c = script->AddComponent<Tutorial_CheckPickupFish2>();
            c->Set(TransformOf(PileAt(GetTarget(v), false)));
            entry = c;
            break;
        }
        case GuideType::T_OpenCheck: {
            auto* c = script->AddComponent<Tutorial_OpenCheck>();
            c->m_target.Reset(At<PayToOpen>(GetTarget(v)));
            entry = c;
            break;
        }
    }
    if (entry) entry->SetEnabled(false);
    return entry;
}

// ---------------------------------------------------------------------------------------
// Target keys

engine::Transform* Stage::GetTarget(const std::string& target) {
    std::string why;
    engine::Transform* t = FindTarget(target, &why);
    if (!t && !why.empty()) {
        Log::Write(why);
        Log::Write(target);
    }
    return t;
}

engine::Transform* Stage::FindTarget(const std::string& target, std::string* why) const {
    if (why) why->clear();
    if (target == "Player") return TransformOf(playerController.Get());
    if (target == "Travel") return TransformOf(travel.Get());
    if (target == "Ship") {
        sakanova::PortController* port = portContoller.Get();
        return TransformOf(port ? port->Ship() : nullptr);
    }
    std::vector<std::string> parts = SplitKey(target);
    const std::string& name = parts[0];
    const UpgradeKey* upgrade = nullptr;
    for (const UpgradeKey& u : kUpgradeKeys)
        if (name == u.name) upgrade = &u;
    bool numbered = std::find_if(std::begin(kNumberedNames), std::end(kNumberedNames),
                                 [&](const char* n) { return name == n; }) != std::end(kNumberedNames);
    // A name the stage does not know gives nothing, quietly.
    if (!upgrade && !numbered) return nullptr;

    int k = 0;
    if (parts.size() < 2 || !ParseInt(parts[1], &k)) {
        if (why) *why = "target key needs a number after \"" + name + "_\"";
        return nullptr;
    }
    if (upgrade) {
        // Level 1 of every upgrade is owned from the start: key k sells level k + 1.
        int lv = upgrade->upgrade == WorkerUpgradeType::Hire ? k : k + 1;
        const auto* kinds = upgradeDictionary.Find(upgrade->npc);
        const auto* levels = kinds ? kinds->Find(upgrade->upgrade) : nullptr;
        PayToOpen* const* spot = levels ? levels->Find(lv) : nullptr;
        if (!spot) {
            if (why)
                *why = std::string("no ") + Function::GetEnumName(upgrade->npc) + " " +
                       Function::GetEnumName(upgrade->upgrade) + " spot of level " + std::to_string(lv);
            return nullptr;
        }
        return TransformOf(*spot);
    }
    if (name == "FishingPlace") return TransformOf(FindIn(fishingDictionary, k, "fishingDictionary", why));
    if (name == "FishingSeat")
        return TransformOf(FindIn(fishingSeatDictionary, k, "fishingSeatDictionary", why));
    if (name == "ChefSeat") return TransformOf(FindIn(chefSeatDictionary, k, "chefSeatDictionary", why));
    if (name == "ChefSeatTuna")
        return TransformOf(FindIn(chefSeatTunaDictionary, k, "chefSeatTunaDictionary", why));
    if (name == "ChairSeat") {
        int m = 0;
        if (parts.size() < 3 || !ParseInt(parts[2], &m)) {
            if (why) *why = "target key needs a chair number after \"ChairSeat_" + parts[1] + "_\"";
            return nullptr;
        }
        const std::vector<ChairSeat*>* chairs = chairSeatDictionary.Find(k);
        if (!chairs) {
            if (why) *why = "no entry " + std::to_string(k) + " in chairSeatDictionary";
            return nullptr;
        }
        if (m < 1 || m > static_cast<int>(chairs->size())) {
            if (why) *why = "bar " + std::to_string(k) + " has no chair " + std::to_string(m);
            return nullptr;
        }
        return TransformOf((*chairs)[static_cast<size_t>(m - 1)]);
    }
    if (name == "Sushibar") return TransformOf(FindInList(sushibars, k, "sushibars", why));
    if (name == "SushibarTuna") return TransformOf(FindInList(sushibarTunas, k, "sushibarTunas", why));
    if (name == "SushibarPay") return TransformOf(FindIn(sushibarDictionary, k, "sushibarDictionary", why));
    if (name == "SushibarTunaPay")
        return TransformOf(FindIn(sushibarTunaDictionary, k, "sushibarTunaDictionary", why));
    if (name == "Table") return TransformOf(FindIn(buffetTableDictionary, k, "buffetTableDictionary", why));
    if (name == "Counter") return TransformOf(FindIn(counterDictionary, k, "counterDictionary", why));
    if (name == "CounterSeat")
        return TransformOf(FindIn(counterSeatDictionary, k, "counterSeatDictionary", why));
    if (name == "DishWasher")
        return TransformOf(FindIn(dishWasherDictionary, k, "dishWasherDictionary", why));
    if (name == "FarmBranchPay") return TransformOf(FindIn(branchDictionary, k, "branchDictionary", why));
    if (name == "FarmRadishPay") return TransformOf(FindIn(radishDictionary, k, "radishDictionary", why));
    if (name == "FarmBranch")
        return TransformOf(FindIn(farmBranchDictionary, k, "farmBranchDictionary", why));
    return TransformOf(FindIn(farmRadishDictionary, k, "farmRadishDictionary", why));
}

// ---------------------------------------------------------------------------------------
// Restoring the restaurant from the save

bool Stage::RestorePeopleAndGoods() {
    UserDataManager* user = UserDataManager::instance();
    NPCGenerateManager* generator = NPCGenerateManager::instance();
    sakanova::PathController* path = pathController.Get();
    auto newCustomer = [&]() -> CustomerContoller* {
        CustomerContoller* c = generator->CreateCustomerContoller();
        if (c) c->Initialize();
        return c;
    };

    // 8.1 The bar's waiting line; a saved line longer than the places is cut to them.
    int waiting = user->WaitCustomerCount();
    WaitingLine* place = path ? path->FirstWaitingList() : nullptr;
    for (int i = 0; i < waiting && place; ++i) {
        CustomerContoller* c = newCustomer();
        if (!c) return false;
        c->Load_SetSeat(place, 0);
        if (!place->Next()) {
            if (i + 1 != waiting) user->SetWaitCustomerCount(i + 1);
            break;
        }
        place = place->Next();
    }

    // 8.2 The counter queue: these customers have eaten and no longer count against the cap.
    std::vector<int> bills = user->GetWaitCounterCustomerList();
    WaitingLine* counterPlace = path ? path->FirstCounterWaitingList() : nullptr;
    for (size_t i = 0; i < bills.size() && counterPlace; ++i) {
        CustomerContoller* c = newCustomer();
        if (!c) return false;
        c->Load_SetSeat(counterPlace, bills[i]);
        generator->LeaveRestaurant(c);
        if (!counterPlace->Next()) {
            if (i + 1 < bills.size()) user->RemoveWaitCounterCutsomerList(static_cast<int>(i + 1));
            break;
        }
        counterPlace = counterPlace->Next();
    }

    if (m_buffet) {
        if (!RestoreBuffetCustomers()) return false;
    } else {
        // 8.5 Seated customers, by chair order; −1 marks an empty chair.
        std::vector<int> seated = user->GetSushibarCustomerList();
        for (size_t i = 0; i < seated.size() && i < chairSeats.size(); ++i) {
            if (seated[i] < 0) continue;
            ChairSeat* chair = chairSeats[i].Get();
            if (!chair) return false;
            CustomerContoller* c = newCustomer();
            if (!c) return false;
            c->Load_SetSeat(chair, seated[i]);
        }
    }

    // 8.6 Food: one shared copy of the saved dishes, each bar taking what it can place.
    if (m_buffet) {
        for (const auto& ref : chefSeats)
            if (auto* chef = dynamic_cast<ChefSeat_Buffet*>(ref.Get()))
                chef->Load_Food(user->GetBuffetFoodCount(chef->BuffetChefNo()));
    } else {
        std::vector<int> foods = user->GetFoodList();
        for (const auto& ref : sushibarTunas)
            if (Sushibar_TableTuna* tuna = ref.Get()) tuna->Load_SetFood(foods);
        for (const auto& ref : sushibars)
            if (Sushibar* bar = ref.Get()) bar->Load_SetFood(foods);
        user->RemoveFoods(foods);  // what no slot took is gone from the restaurant
    }

    // 8.7 Tuna.
    const std::vector<int>& pieces = user->GetTunaPieceList();
    for (size_t i = 0; i < sushibarTunas.size(); ++i)
        if (Sushibar_TableTuna* tuna = sushibarTunas[i].Get())
            tuna->SetTunaPiece(i < pieces.size() ? pieces[i] : 0);

    // 8.8 Ingredients waiting at the chefs.
    RestoreIngredients();
    return true;
}

bool Stage::RestoreBuffetCustomers() {
    UserDataManager* user = UserDataManager::instance();
    NPCGenerateManager* generator = NPCGenerateManager::instance();
    auto* path = dynamic_cast<PathController_Buffet*>(pathController.Get());
    std::vector<ChefSeat_Buffet*> buffetChefs;
    for (const auto& ref : chefSeats)
        if (auto* chef = dynamic_cast<ChefSeat_Buffet*>(ref.Get());
            chef && chef->gameObject()->activeInHierarchy())
            buffetChefs.push_back(chef);

    // 8.3 Customers in the buffet lines.
    int wanted = user->BuffetCustomerCount();
    if (wanted > 0) {
        std::vector<int> lineNos;
        for (int no = 1; no <= 14; ++no) lineNos.push_back(no);
        for (int no = 101; no <= 104; ++no) lineNos.push_back(no);
        int restored = 0;
        std::vector<BuffetLine*> freeLines;
        for (int no : lineNos) {
            BuffetLine* line = nullptr;
            if (no <= 99) {
                for (ChefSeat_Buffet* chef : buffetChefs)
                    if (chef->BuffetChefNo() == (no + 1) / 2) {
                        line = chef->GetBuffetLine(no % 2);
                        break;
                    }
            } else if (path) {
                line = path->GetLastBuffetLine(no);
            }
            if (!line) continue;
            const std::vector<int>* foods = user->GetBuffetLineFoodList(no);
            if (foods && !foods->empty()) {
                CustomerContoller* c = generator->CreateCustomerContoller();
                if (!c) return false;
                c->Initialize();
                c->Load_BuffetStack(line, *foods);
                ++restored;
            } else if (no <= 99) {
                freeLines.push_back(line);
            }
        }
        for (size_t i = 0; restored < wanted && i < freeLines.size(); ++i, ++restored) {
            CustomerContoller* c = generator->CreateCustomerContoller();
            if (!c) return false;
            c->Initialize();
            c->Load_BuffetStack(freeLines[i], {});
        }
    }

    // 8.4 Customers at the buffet tables.
    std::vector<int> seated = user->GetSushibarCustomerList();
    for (int s = 1; s <= 16 && static_cast<int>(seated.size()) >= s; ++s) {
        const std::vector<int>* foods = user->GetBuffetTableFoodList(s);
        if (!foods || foods->empty()) continue;
        ChairSeat_Buffet* chair = nullptr;
        for (const auto& ref : chairSeats)
            if (auto* c = dynamic_cast<ChairSeat_Buffet*>(ref.Get());
                c && c->No() == s && c->gameObject()->activeInHierarchy()) {
                chair = c;
                break;
            }
        if (!chair) continue;
        CustomerContoller* c = generator->CreateCustomerContoller();
        if (!c) return false;
        c->Initialize();
        c->Load_BuffetTable(chair, seated[static_cast<size_t>(s - 1)], *foods);
    }
    return true;
}

void Stage::RestoreIngredients() {
    UserDataManager* user = UserDataManager::instance();
    PickupObjectManager* pool = PickupObjectManager::instance();
    std::vector<int> types = user->GetCookIngredientsTypeList();
    std::vector<int> counts = user->GetCookIngredientsTypeCount();
    // A damaged save may hold lists of different lengths or negative counts: only what
    // pairs up, and never fewer than nothing.
    size_t n = std::min(types.size(), counts.size());
    types.resize(n);
    counts.resize(n);
    for (int& c : counts) c = std::max(c, 0);
    auto addItems = [&](Stack* pile, int type, int count) {
        for (int i = 0; i < count; ++i)
            if (PickupObject* item = pool->CreatePickupObject(static_cast<PickupObjectType>(type))) {
                // Items coming back from the save are counted there already.
                if (auto* cook = dynamic_cast<CookObjectStack*>(pile))
                    cook->AddStack_OnLoad(item, true);
                else
                    pile->AddStack(item, true);
            }
    };

    if (m_buffet) {
        for (size_t t = 0; t < types.size(); ++t)
            for (const auto& ref : chefSeats)
                if (auto* chef = dynamic_cast<ChefSeat_Buffet*>(ref.Get());
                    chef && static_cast<int>(chef->FishType()) == types[t])
                    if (Stack* pile = chef->ObjectStack()) addItems(pile, types[t], counts[t]);
        return;
    }

    // Spread at random over the cooking piles of the open chef seats.
    std::vector<Stack*> piles;
    for (const auto& ref : chefSeats)
        if (ChefSeat* chef = ref.Get(); chef && chef->gameObject()->activeInHierarchy())
            if (Stack* pile = chef->ObjectStack()) piles.push_back(pile);
    int64_t total = 0;
    for (int c : counts) total += c;
    engine::Random& rng = Rng();
    while (total > 0 && !piles.empty() && !types.empty()) {
        int ti = rng.Range(0, static_cast<int>(types.size()));
        int pi = rng.Range(0, static_cast<int>(piles.size()));
        Stack* pile = piles[static_cast<size_t>(pi)];
        // A pile with no room left leaves the candidates, or the spreading would never end.
        if (pile->Max() || pile->RemainCount() <= 0) {
            piles.erase(piles.begin() + pi);
            continue;
        }
        int take = rng.Range(0, pile->RemainCount() + 1);
        int type = types[static_cast<size_t>(ti)];
        if (counts[static_cast<size_t>(ti)] < take) {
            take = counts[static_cast<size_t>(ti)];
            types.erase(types.begin() + ti);
            counts.erase(counts.begin() + ti);
        } else {
            counts[static_cast<size_t>(ti)] -= take;
        }
        addItems(pile, type, take);
        if (pile->Max()) piles.erase(piles.begin() + pi);
        total -= take;
    }

    // What the full piles cannot take was on a chopping board when the last session ended:
    // the save counts an item until it is cooked. It goes back on a free board, or it would
    // be gone from the restaurant and counted in the save for good.
    for (const auto& ref : chefSeats) {
        ChefSeat* chef = ref.Get();
        if (total <= 0) break;
        if (!chef || !chef->gameObject()->activeInHierarchy() || chef->IsCooking()) continue;
        for (size_t t = 0; t < types.size(); ++t) {
            if (counts[t] <= 0) continue;
            PickupObject* item = pool->CreatePickupObject(static_cast<PickupObjectType>(types[t]));
            if (item && chef->Load_CookedFish(item)) {
                --counts[t];
                --total;
            }
            break;
        }
    }
}

void Stage::RestoreProgress() {
    StageLv = UserDataManager::instance()->StageLv();
    Log::Write("StageLv : " + std::to_string(StageLv));
    for (size_t j = 0; j < stageProgressDataList.size(); ++j) {
        bool passed = static_cast<int>(j) < StageLv - 1;
        for (engine::Component* c : stageProgressDataList[j]) {
            if (auto* spot = dynamic_cast<PayToOpen*>(c)) {
                if (passed)
                    spot->OpenCheck();
                else
                    spot->gameObject()->SetActive(false);
            } else if (passed &&
                       (dynamic_cast<Tutorial_OpenSushibar*>(c) || dynamic_cast<Tutorial_OpenTravel*>(c) ||
                        dynamic_cast<Tutorial_OpenPort*>(c) || dynamic_cast<Tutorial_AdsOn*>(c))) {
                // Switched on again without running: it applies its effect on the next frame.
                c->SetEnabled(true);
            }
        }
    }
}

void Stage::RestoreMenus() {
    UserDataManager* user = UserDataManager::instance();
    int k = user->GetOpenSushiMenuCount();
    for (size_t i = 0; i < menus.size(); ++i) {
        Menu* menu = menus[i].Get();
        if (!menu) continue;
        bool shown = static_cast<int>(i) < k;
        menu->gameObject()->SetActive(shown);
        if (shown) menu->SetMenu(static_cast<PickupObjectType>(user->GetOpenSushiMenu(static_cast<int>(i))));
    }
}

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
    SetStageLv(StageLv + 1);
    analytics->ProgressionEvent("Start", mode + Digits(stageNo, 2), Digits(StageLv, 3));
    analytics->CustomEvent("Start", {{"StageNo", Digits(stageNo, 3)}, {"Step", Digits(StageLv, 3)}});
    analytics->SetStepTime(0);
    analytics->StepTimeSave();
}

void Stage::NextStepForEditor() {
    // StageLv is read again after every step: a step completed on the way counts too.
    for (int i = 0; i < StageLv && i < static_cast<int>(stageProgressDataList.size()); ++i) {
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

// ---------------------------------------------------------------------------------------
// Money by bar level

int Stage::LevelIndex(size_t size) const {
    if (size == 0) return -1;
    if (SushibarLv < 1) return 0;
    return static_cast<int>(std::min(static_cast<size_t>(SushibarLv), size)) - 1;
}

int Stage::GetRandomEatFoodCount() {
    if (SushibarLv <= 0) return 1;
    int i = LevelIndex(eatFoodCount.size());
    // A stage without the table still feeds its customers one dish each.
    if (i < 0) return 1;
    const engine::IntRange& r = eatFoodCount[static_cast<size_t>(i)];
    return Rng().Range(r.x, r.y);
}

int Stage::GetVipMoney() {
    int i = LevelIndex(vipMoneyList.size());
    if (i < 0) return 0;
    const engine::IntRange& r = vipMoneyList[static_cast<size_t>(i)];
    return Rng().Range(r.x, r.y);
}

int Stage::GetTunaMoney() const {
    int i = LevelIndex(tunaMoneyList.size());
    return i < 0 ? 0 : tunaMoneyList[static_cast<size_t>(i)];
}

int Stage::GetIncome(int minute) const {
    if (SushibarLv < 1) return 0;
    int i = LevelIndex(incomeDatas.size());
    if (i < 0) return 0;
    const IncomeData& d = incomeDatas[static_cast<size_t>(i)];
    // Worked out in double and clamped before it becomes an int, so a long absence cannot
    // overflow into a negative amount.
    double income = std::floor(static_cast<double>(d.IncomePerMinute) * static_cast<double>(minute));
    double cap = std::max(0, d.IncomeMax);
    return static_cast<int>(std::clamp(income, 0.0, cap));
}

// ---------------------------------------------------------------------------------------
// Bar level and menu

void Stage::RefreshSushibarLv() {
    int sum = 0;
    for (const auto& ref : sushibars)
        if (const Sushibar* bar = ref.Get()) sum += bar->SushibarLv();
    SushibarLv = sum;
    RefreshMenuValue();
}

void Stage::RefreshMenuValue() {
    int p = UserDataManager::instance()->GetOpenSushiIndex(static_cast<int>(PickupObjectType::Tunadish));
    if (p < 0 || p >= static_cast<int>(menus.size())) return;
    if (Menu* menu = menus[static_cast<size_t>(p)].Get()) menu->SetMenu(PickupObjectType::Tunadish);
}

void Stage::SetMenu(PickupObjectType sushiType) {
    UserDataManager* user = UserDataManager::instance();
    int type = static_cast<int>(sushiType);
    if (user->IsOpenSushiMenu(type)) return;
    user->SetOpenSushiMenu(type);
    int p = user->GetOpenSushiIndex(type);
    if (p < 0 || p >= static_cast<int>(menus.size())) return;
    Menu* menu = menus[static_cast<size_t>(p)].Get();
    if (!menu) return;
    menu->gameObject()->SetActive(true);
    menu->SetMenu(sushiType);
    if (Effect* dust = EffectManager::instance()->GenerateEffect(EffectType::BuildDust)) {
        engine::Transform* t = dust->transform();
        engine::Transform* board = menu->transform();
        // The dust rises sideways, against the board's right.
        t->SetPositionAndRotation(board->position(), engine::LookRotation(board->forward(), -board->right()));
        t->SetLocalScale(engine::Vec3(1));
        dust->Initialize({});
    }
}

// ---------------------------------------------------------------------------------------
// Stage-wide switches

void Stage::OpenSushibar() {
    SushibarOpen = true;
    if (auto* path = pathController.Get()) path->EnterSushibar();
}

void Stage::SetTravel(bool active) {
    if (active) UserDataManager::instance()->AddOpenStage(CurrentStageNo() + 1);
    if (sakanova::Travel* t = travel.Get()) t->gameObject()->SetActive(active);
}

void Stage::SetPort() {
    if (auto* port = portContoller.Get()) port->GenerateShip(!UserDataManager::instance()->Port());
}

// ---------------------------------------------------------------------------------------
// Places and chairs

FishingSeat* Stage::GetBlankFishing(int no) const {
    FishingSeat* const* seat = fishingSeatDictionary.Find(no);
    return seat ? *seat : nullptr;
}

FishingSeat* Stage::GetBlankFishing() const {
    for (const auto& [lv, seat] : fishingSeatDictionary)
        if (seat && seat->gameObject()->activeInHierarchy() && !seat->Worker.Get()) return seat;
    return nullptr;
}

CounterSeat* Stage::GetCounterSeat(int no) const {
    CounterSeat* const* seat = counterSeatDictionary.Find(no);
    return seat ? *seat : nullptr;
}

CounterSeat* Stage::GetCounterSeat() const {
    for (const auto& [lv, seat] : counterSeatDictionary)
        if (seat && seat->gameObject()->activeInHierarchy() && !seat->Worker.Get()) return seat;
    return nullptr;
}

ChefSeat* Stage::GetBlankChefSeat(int no) const {
    std::vector<ChefSeat*> blank;
    for (const auto& ref : sushibars)
        if (const Sushibar* bar = ref.Get()) bar->GetBlankChef(blank);
    if (no < 1 || no > static_cast<int>(blank.size())) return nullptr;
    return blank[static_cast<size_t>(no - 1)];
}

ChefSeat* Stage::GetBlankChefSeat() const {
    std::vector<ChefSeat*> blank;
    for (const auto& ref : sushibars)
        if (const Sushibar* bar = ref.Get()) bar->GetBlankChef(blank);
    ChefSeat* best = nullptr;
    for (ChefSeat* c : blank)
        if (!best || c->StackCount() > best->StackCount()) best = c;
    return best;
}

ChairSeat* Stage::GetSushibarChair() {
    std::vector<ChairSeat*> blank;
    for (const auto& ref : sushibars)
        if (const Sushibar* bar = ref.Get()) bar->GetBlankChair(blank);
    for (const auto& ref : sushibarTunas)
        if (const Sushibar_TableTuna* tuna = ref.Get()) tuna->GetBlankChair(blank);
    for (const auto& ref : buffetTables)
        if (const Table_Buffet* table = ref.Get()) table->GetBlankChair(blank);
    if (blank.empty()) return nullptr;
    return blank[static_cast<size_t>(Rng().Range(0, static_cast<int>(blank.size())))];
}

int Stage::GetChairCount() const {
    int count = 0;
    for (const auto& ref : sushibars)
        if (const Sushibar* bar = ref.Get()) count += bar->ChairCount();
    for (const auto& ref : buffetTables)
        if (const Table_Buffet* table = ref.Get()) count += table->ChairCount();
    return count;
}

// ---------------------------------------------------------------------------------------
// Upgrades

void Stage::SetWorkerUpgrade(WorkerUpgradeType type, int lv, bool init) {
    NPCGenerateManager* generator = NPCGenerateManager::instance();
    sakanova::PlayerController* player = playerController.Get();
    auto boost = [] {
        BuffManager* buff = BuffManager::TryInstance();
        return buff ? buff->GetBuffAbility(BuffType::Boost) : 1.0f;
    };
    auto playerUpgradeEffect = [&] {
        if (!player) return;
        if (Effect* e = EffectManager::instance()->GenerateEffect(EffectType::Upgrade))
            e->Initialize({static_cast<int64_t>(type), player->transform()});
    };
    switch (type) {
        case WorkerUpgradeType::FishingSpeedUp:
            FishingSeat::FishingSpeedLv = lv;
            if (!init) generator->UpgradeEffect(CharacterType::Fishing, type);
            break;
        case WorkerUpgradeType::FishingStorageUp:
            FishingSeat::FishingStorageLv = lv;
            if (!init) generator->UpgradeEffect(CharacterType::Fishing, type);
            break;
        case WorkerUpgradeType::CookSpeedUp:
            ChefSeat::CookSpeedLv = lv;
            if (!init) generator->UpgradeEffect(CharacterType::Cooking, type);
            break;
        case WorkerUpgradeType::CookStorageUp:
            ChefSeat::CookStorageLv = lv;
            if (!init) generator->UpgradeEffect(CharacterType::Cooking, type);
            break;
        case WorkerUpgradeType::ServingSpeedUp:
            ServingWorkerController::ServingSpeedLv = lv;
            generator->SetSpeed(CharacterType::Serving, boost());
            if (!init) generator->UpgradeEffect(CharacterType::Serving, type);
            break;
        case WorkerUpgradeType::ServingCarryUp:
            ServingWorkerController::ServingCarryLv = lv;
            if (!init) generator->UpgradeEffect(CharacterType::Serving, type);
            break;
        case WorkerUpgradeType::PlayerSpeedUp:
            PlayerController::PlayerSpeedLv = lv;
            if (player) player->SetSpeed(boost());
            if (!init) playerUpgradeEffect();
            break;
        case WorkerUpgradeType::PlayerCarryUp:
            PlayerController::PlayerCarryLv = lv;
            if (!init) playerUpgradeEffect();
            break;
        default:
            break;
    }
    if (init) return;
    UserDataManager* user = UserDataManager::instance();
    std::string typeName = Function::GetEnumName(type);
    Mode mode = user->ABTest();
    if (mode == Mode::Default)
        AnalyticsManager::instance()->DesignEvent("Upgrade:" + typeName + ":Stage" +
                                                  Digits(CurrentStageNo(), 3) + ":Step" + Digits(StageLv, 2));
    else
        AnalyticsManager::instance()->DesignEvent("AB:Upgrade:" + typeName + ":Stage" + ModeName(mode) +
                                                  Digits(CurrentStageNo(), 3) + ":Step" + Digits(StageLv, 2));
}

}  // namespace sakanova
