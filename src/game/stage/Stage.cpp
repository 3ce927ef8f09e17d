#include "game/stage/Stage.h"
#include "game/stage/StageRecordRepair.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "game/characters/BuildStageNavMesh.h"
#include "game/characters/NPCGenerateManager.h"
#include "game/characters/PathController.h"
#include "game/characters/PlayerController.h"
#include "game/characters/ServingController.h"
#include "game/core/GameManager.h"
#include "game/progress/Interaction.h"
#include "game/progress/PayToOpen.h"
#include "game/save/UserDataManager.h"
#include "game/seating/ChairSeat.h"
#include "game/stage/StageHelpers.h"
#include "game/stations/ChefSeat.h"
#include "game/stations/CounterSeat.h"
#include "game/stations/Farm.h"
#include "game/stations/FishingSeat.h"
#include "game/stations/Menu.h"
#include "game/stations/Sushibar_TableTuna.h"
#include "game/stations/Table_Buffet.h"
#include "game/travel/PortController.h"
#include "game/travel/Travel.h"
#include "game/ui/UIManager.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Stage)

namespace {

using stage_helpers::CurrentStageNo;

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
    // The player and the port; every upgrade starts at level 1, and the open hire and
    // upgrade spots raise their levels again when the interactions are switched on below.
    if (auto* player = playerController.Get()) player->Initialize();
    if (auto* port = portContoller.Get()) port->Initialize();
    for (WorkerUpgradeType type : kStartUpgrades) SetWorkerUpgrade(type, 1, true);

    // Every spot filed under what it unlocks, then the stage script built from its table.
    RegisterPayToOpens();
    BuildStageScript();

    // The travel spot closed, the routes and the serving set up, and customers may come.
    SetTravel(false);
    if (auto* serving = servingController.Get()) serving->Initialize();
    if (auto* path = pathController.Get()) path->Initialize();
    NPCGenerateManager* generator = NPCGenerateManager::instance();
    generator->RefreshTime();
    generator->GenerateNPC = true;

    // Each interaction open or closed as the save has it, each spot asking what is left to pay.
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

    // Stations.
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

    // The floor as the restored restaurant has it, opened areas included: its tiles are built
    // over the next frames, while the loading screen still shows, and nobody walks till then.
    BeginStageNavMesh(this);

    // The saved customers and goods. Whatever cannot be restored is left out; the restaurant
    // still opens.
    RestorePeopleAndGoods();

    // The steps already passed, the menu boards and the part-time workers.
    RestoreProgress();
    RestoreMenus();
    generator->HirePartTimeNpc(CharacterType::Fishing);
    generator->HirePartTimeNpc(CharacterType::Cooking);
    generator->HirePartTimeNpc(CharacterType::Serving);
    user->ForgetWorkerPositions();  // the hires have read their posts; each counts itself on sitting

    // The current step starts again from its first entry once the restaurant has settled.
    GameManager::Delay(gameObject(), 2.0f, [this] { SetStageLv(UserDataManager::instance()->StageLv()); });
    // The interaction gauge floats over the boss.
    if (auto* player = playerController.Get())
        UIManager::instance()->uIInteraction().Initialize(player->transform());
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

}  // namespace sakanova
