#pragma once
// A restaurant in play: spawned from its template and rebuilt from its save record. It knows
// every station, spot and route of the restaurant, files the pay-to-open spots under what
// they unlock, runs the stage script's steps, and answers the running game's questions about
// free places, chairs, money by bar level, the menu and offline earnings.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Range.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ReflectDecl.h"
#include "engine/scene/Transform.h"
#include "game/core/CharacterType.h"
#include "game/core/PickupObjectType.h"
#include "game/core/WorkerUpgradeType.h"
#include "game/data/IncomeData.h"
#include "game/stage/OrderedMap.h"

namespace sakanova {

class PathController;
class ServingController;
class PortController;
class PlayerController;
class Travel;
class Sushibar;
class Sushibar_TableTuna;
class Table_Buffet;
class Farm;
class Farm_Branch;
class Farm_Radish;
class Menu;
class FishingSeat;
class ChefSeat;
class ChairSeat;
class CounterSeat;
class Interaction;
class PayToOpen;
class ProgressData_Guide;

class Stage : public engine::Component {
    SAKANOVA_COMPONENT(Stage)
  public:
    // ---- editor values ----
    bool m_buffet = false;
    engine::ObjectRef<sakanova::PathController> pathController;
    engine::ObjectRef<sakanova::ServingController> servingController;
    engine::ObjectRef<sakanova::PortController> portContoller;
    engine::ObjectRef<sakanova::PlayerController> playerController;
    engine::ObjectRef<sakanova::Travel> travel;
    std::vector<engine::ObjectRef<Sushibar>> sushibars;  // by bar number − 1
    std::vector<engine::ObjectRef<Sushibar_TableTuna>> sushibarTunas;
    std::vector<engine::ObjectRef<Table_Buffet>> buffetTables;
    std::vector<engine::ObjectRef<Farm>> farms;
    std::vector<engine::ObjectRef<Menu>> menus;  // price boards in menu order
    std::vector<engine::ObjectRef<FishingSeat>> fishingSeats;
    std::vector<engine::ObjectRef<ChefSeat>> chefSeats;
    std::vector<engine::ObjectRef<ChairSeat>> chairSeats;  // in chair order
    // Level tables, by bar level: entry min(SushibarLv, size), 1-based.
    std::vector<engine::IntRange> eatFoodCount;
    std::vector<IncomeData> incomeDatas;
    std::vector<engine::IntRange> vipMoneyList;
    std::vector<int> tunaMoneyList;
    std::vector<engine::ObjectRef<sakanova::Interaction>> interactionList;
    std::vector<engine::ObjectRef<PayToOpen>> payToOpenList;

    // ---- registries, filled once at Initialize ----
    OrderedMap<CharacterType, OrderedMap<WorkerUpgradeType, OrderedMap<int, PayToOpen*>>> upgradeDictionary;
    OrderedMap<int, PayToOpen*> fishingDictionary;
    OrderedMap<int, FishingSeat*> fishingSeatDictionary;
    OrderedMap<int, PayToOpen*> sushibarDictionary;
    OrderedMap<int, ChefSeat*> chefSeatDictionary;
    OrderedMap<int, std::vector<ChairSeat*>> chairSeatDictionary;
    OrderedMap<int, PayToOpen*> sushibarTunaDictionary;
    OrderedMap<int, ChefSeat*> chefSeatTunaDictionary;
    OrderedMap<int, std::vector<ChairSeat*>> chairSeatTunaDictionary;
    OrderedMap<int, PayToOpen*> buffetTableDictionary;
    OrderedMap<int, PayToOpen*> counterDictionary;
    OrderedMap<int, CounterSeat*> counterSeatDictionary;
    OrderedMap<int, PayToOpen*> dishWasherDictionary;
    OrderedMap<int, PayToOpen*> branchDictionary;
    OrderedMap<int, Farm_Branch*> farmBranchDictionary;
    OrderedMap<int, PayToOpen*> radishDictionary;
    OrderedMap<int, Farm_Radish*> farmRadishDictionary;
    // Per step of the stage script, in order: its tutorial entries, then its spots.
    std::vector<std::vector<engine::Component*>> stageProgressDataList;

    // ---- state ----
    bool SushibarOpen = false;  // customers may enter the bar
    int StageLv = 1;            // the current step of the script, 1-based
    int SushibarLv = 0;         // the sum of the bars' levels

    // A spot that could not be filed because another already holds its key.
    struct DuplicateRegistration {
        std::string message;  // as logged
        PayToOpen* kept = nullptr;
        PayToOpen* ignored = nullptr;
    };

    static void Reflect(engine::FieldTable<Stage>& t);

    // The stage an object of the restaurant belongs to: the nearest Stage above it, else the
    // stage in play.
    static Stage* Of(const engine::Component* component);

    // ---- assembly ----
    void Initialize();
    // Nothing to release: the stage's objects go with it.
    void Clear() {}
    // The filing part of the assembly on its own: files every spot by the kind of its interaction.
    // Repeated keys are logged and the first spot stays; they are also returned.
    std::vector<DuplicateRegistration> RegisterPayToOpens();
    // A target key of the stage script ("Player", "FishSpeed_1", "ChairSeat_2_3", ...), or
    // nullptr. A key whose lookup fails is logged.
    engine::Transform* GetTarget(const std::string& target);
    // The same, without logging: for tools that report the key themselves. `why` gets the
    // reason when it fails.
    engine::Transform* FindTarget(const std::string& target, std::string* why) const;
    CounterSeat* Counter(int no) const { return GetCounterSeat(no); }

    // ---- progress ----
    void SetStageLv(int lv);
    void StageProgress(int index, int step);
    void CheckStageProgress();
    // Developer shortcut: every spot of the steps up to the current one opens at once.
    void NextStepForEditor();

    // ---- money by level ----
    int GetRandomEatFoodCount();
    int GetVipMoney();
    int GetTunaMoney() const;
    // Offline earnings for `minute` minutes away.
    int GetIncome(int minute) const;

    // ---- bar level and menu ----
    void RefreshSushibarLv();
    void RefreshMenuValue();
    void SetMenu(PickupObjectType sushiType);

    // ---- stage-wide switches ----
    void OpenSushibar();
    void SetTravel(bool active);
    void SetPort();

    // ---- places and chairs ----
    FishingSeat* GetBlankFishing(int no) const;
    FishingSeat* GetBlankFishing() const;
    CounterSeat* GetCounterSeat(int no) const;
    CounterSeat* GetCounterSeat() const;
    ChefSeat* GetBlankChefSeat(int no) const;
    ChefSeat* GetBlankChefSeat() const;
    ChairSeat* GetSushibarChair();
    int GetChairCount() const;

    // ---- upgrades ----
    void SetWorkerUpgrade(WorkerUpgradeType type, int lv, bool init);

    // ---- properties ----
    bool Buffet() const { return m_buffet; }
    sakanova::PlayerController* PlayerController() const;
    sakanova::ServingController* ServingController() const;
    sakanova::PortController* PortController() const;
    sakanova::PathController* PathManager() const;

  private:
    void BuildStageScript();
    engine::Component* MakeGuide(engine::GameObject* script, const ProgressData_Guide& guide);
    // Puts the saved customers, dishes, tuna and ingredients back. False at the first thing
    // that cannot be restored; the rest of the assembly goes on regardless.
    bool RestorePeopleAndGoods();
    bool RestoreBuffetCustomers();
    void RestoreIngredients();
    void RestoreProgress();
    void RestoreMenus();
    // The level table entry for the bar level: min(SushibarLv, size) − 1, or the first
    // entry while the level is below 1; −1 for an empty table.
    int LevelIndex(size_t size) const;
};

}  // namespace sakanova
