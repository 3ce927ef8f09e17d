#pragma once
// Owns all saved state: the player record and one record per stage, kept in memory and
// stored encrypted in the preference store ("GameData", "StageData{n}"). Every change goes
// through an accessor here and writes the record it touched at once; stage records may be
// held back by the save interval, and a pause or a travel writes them regardless.
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/PrefsStore.h"
#include "engine/scene/Reflect.h"
#include "engine/time/WallClock.h"
#include "game/core/CharacterType.h"
#include "game/core/Enums.h"
#include "game/core/SingletonComponent.h"
#include "game/core/WorkerUpgradeType.h"
#include "game/save/StageBuffetData.h"
#include "game/save/StageData.h"
#include "game/save/UserData.h"

namespace sakanova {

class UserDataManager : public SingletonComponent<UserDataManager> {
    SAKANOVA_COMPONENT(UserDataManager)
  public:
    // Highest stage number a save may name; anything above is damage, not progress.
    static constexpr int kMaxStageNo = 1000;
    // Longest a numbered list may grow through an accessor.
    static constexpr int kMaxListEntries = 100000;

    void Init() override;

    // ---- store (load, create, write) ----
    void Load(std::function<void()> complete) override;
    // Writes the player record under "GameData".
    void Save();
    // Makes sure a record exists for stage index `no`, loading it or creating it.
    void AddStageData(int no);
    // Writes the record of stage index `stageNo`.
    void SaveStageData(int stageNo);
    // Writes the record of the stage in play, unless `force` is false and the previous stage
    // write was less than the save interval ago (that write is then simply skipped).
    void SaveStageData(bool force);
    // Deletes every stored record.
    static void ResetData();
    // False, with a message naming the setting, when the store holds records and not one of
    // them decrypts with `key`: a save written with another key, which must not be taken for
    // a new player and overwritten.
    static bool KeyFitsStore(const engine::PrefsStore& prefs, const std::string& key, std::string* error);
    // Deletes the record of stage number `no`.
    static void ResetGameData(int no);
    // Record writes between these two calls reach the store together, in one transaction, so
    // a crash never keeps one record of a change without the other (money paid out of the
    // player record and into a spot of the stage record). Groups nest; the outermost end
    // writes. Prefer `SaveWriteGroup`.
    void BeginWriteGroup() { ++m_writeGroupDepth; }
    void EndWriteGroup();

    // Writes the store refused, by kind of failure ("database or disk is full": 12). A refused
    // record stays owed and goes with the next write that succeeds.
    // A record write is stored by the store's writer thread while the game plays on; its result
    // is taken at the start of the next write, at the manager's next Update, or by these two.
    const std::map<std::string, int>& WriteFailures() {
        FinishWrite();
        return m_writeFailures;
    }
    // Whether progress made in play is not in the store now.
    bool HasUnsavedProgress() {
        FinishWrite();
        return !m_unsaved.empty();
    }
    // Waits for the record write in flight and takes its result: owed records and the log
    // line of a failure, as when it was written at once.
    void FinishWrite();
    void Update() override;
    void OnDestroy() override;

    // The scene may set `m_saveInterval`; -1 (the default) writes every change.
    static void Reflect(engine::FieldTable<UserDataManager>& t);
    float SaveInterval() const { return m_saveInterval; }
    void SetSaveInterval(float seconds) { m_saveInterval = seconds; }

    // ---- player record ----
    bool Review() const { return userData.Review; }
    void SetReview(bool v);
    Mode ABTest() const { return userData.ABTest; }
    void SetABTest(Mode v);
    int Money() const { return userData.Money; }
    void SetMoney(int v);
    int Day() const { return userData.Day; }
    void SetDay(int v);
    double PlayTime() const { return userData.PlayTime; }
    void SetPlayTime(double v);
    double PrevRetensionPlayTime() const { return userData.PrevRetentionPlayTime; }
    void SetPrevRetensionPlayTime(double v);
    int Record() const { return userData.Record; }
    void SetRecord(int v);
    bool Sound() const { return userData.Sound; }
    void SetSound(bool v);
    bool Haptic() const { return userData.Haptic; }
    void SetHaptic(bool v);
    bool Travel() const { return userData.Travel; }
    void SetTravel(bool v);
    bool FirstBoost() const { return userData.FirstBoost; }
    void SetFirstBoost(bool v);
    bool Boost() const { return userData.Boost; }
    void SetBoost(bool v);
    // The record object itself; a change made through it is stored with the next player write.
    DateTimeData& BoostStartTime() { return userData.BoostStartTime; }
    void SetBoostStartTime(const DateTimeData& v);
    int CurrentStageNo() const { return userData.CurrentStageNo; }
    void SetCurrentStageNo(int v);

    bool IsStageOpen(int no) const;
    void AddOpenStage(int no);
    // Midnight of the last counted play day; now when no valid day is stored.
    engine::LocalDateTime GetDay() const;
    // Stores today as the last counted play day.
    void SetDay();

    // ---- record of the stage in play ----
    bool InitLog();
    void SetInitLog(bool v);
    int StageLv();
    void SetStageLv(int v);
    double StepTime();
    void SetStepTime(double v);
    bool Port();
    void SetPort(bool v);
    int WaitCustomerCount();
    void SetWaitCustomerCount(int v);  // stores max(v, 0)
    int BuffetCustomerCount();
    void SetBuffetCustomerCount(int v);  // stores max(v, 0)
    // A never-set time reads as now and keeps that value.
    engine::LocalDateTime LastConnectTime();
    void SetLastConnectTime(const engine::LocalDateTime& t);
    const std::vector<int>& OpenInteractionList();

    int GetMoneyStack(int stackNo);
    void AddMoneyToStack(int stack, int stackNo);
    void RemoveMoneyToStack(int stack, int stackNo);

    void SetWorkerHireLv(CharacterType type, int lv);
    void SetWorkerUpgradeLv(WorkerUpgradeType type, int lv);

    int GetOpenSushiMenuCount();
    int GetOpenSushiMenu(int index);  // -1 for a position that does not exist
    int GetOpenSushiIndex(int sushiType);
    bool IsOpenSushiMenu(int sushiType);
    void SetOpenSushiMenu(int sushiType);

    bool IsOpenInteraction(int no);
    void SetOpenInteraction(int no);
    int GetRemainMoney(int no);
    void SetRemainMoney(int no, int remainMoney);

    void SetDishCount(int no, int count);
    int GetDishCount(int no);

    void AddCookIngredientsCount(int type);
    void RemoveCookIngredientsCount(int type);
    const std::vector<int>& GetCookIngredientsTypeList();
    const std::vector<int>& GetCookIngredientsTypeCount();

    void AddFishingObject(int no);
    void RemoveFishingObject(int no);
    int GetFishingObjectCount(int no);  // 0 for a place the record does not hold
    // Gives fishing place `no` its entry (no fish) in the record, so the stored list covers
    // every place set up; stored with the next write of the record.
    void EnsureFishingObjectEntry(int no);

    void AddFood(int foodNo);
    void RemoveFood(int foodNo);
    const std::vector<int>& GetFoodList();
    // Takes `foods` (dishes the restored bars found no slot for) out of `RailFoodList` in one
    // write, one entry per dish; counted per kind, so a long list costs no more than a short one.
    void RemoveFoods(const std::vector<int>& foods);

    void SetTunaPiece(int no, int count);
    const std::vector<int>& GetTunaPieceList();

    void AddWaitCounterCustomer(int money);
    void RemoveWaitCounterCustomer(int money);
    void RemoveWaitCounterCutsomerList(int no);
    const std::vector<int>& GetWaitCounterCustomerList();

    void AddSushibarCustomer(int no, int money);
    void RemoveSushibarCustomer(int no);
    const std::vector<int>& GetSushibarCustomerList();

    void AddWorkerPosition(CharacterType type);
    void RemoveWorkerPosition(CharacterType type);
    bool IsContainsWorkerPosition(CharacterType type, int lv);
    // nullptr for a type that has no positions.
    const std::vector<int>* GetWorkerPositionList(CharacterType type);
    // The staff posts of a restored restaurant start empty once its hires have read them:
    // each hired worker counts itself again when it sits down, so a restart never counts a
    // worker twice. Held in memory; the next write of the record carries it.
    void ForgetWorkerPositions();

    void SetBuffetFoodCount(int chefNo, int add);
    int GetBuffetFoodCount(int chefNo);
    void SetBuffetTableFoodList(int seatNo, const std::vector<int>& foodList);
    const std::vector<int>* GetBuffetTableFoodList(int seatNo);  // nullptr for another seat number
    void SetBuffetLineFoodList(int lineNo, const std::vector<int>& foodList);
    const std::vector<int>* GetBuffetLineFoodList(int lineNo);  // nullptr for another line number

    // ---- for the restaurant's check of its record before it is rebuilt ----
    // The record of the stage in play; nullptr when the stage has no number a save holds.
    StageData* StageRecordForRepair();
    // Keeps the stored value of the stage in play aside (`why`: what was put right) and
    // stores the record as it is now, in one transaction.
    void StoreRepairedStageRecord(const std::string& why);

    // ---- for tests, tools and the debug panel: read-only views ----
    const UserData& GetUserData() const { return userData; }
    int StageDataCount() const { return static_cast<int>(stageDatas.size()); }
    const StageData* GetStageData(int index) const;
    static std::string StageKey(int index) { return "StageData" + std::to_string(index); }
    static constexpr const char* kGameDataKey = "GameData";

  private:
    std::unique_ptr<StageData> NewStageRecord(int index) const;
    // The record of the stage in play (created if it is missing).
    StageData& Stage();
    StageBuffetData* BuffetStage();
    std::vector<int>* WorkerList(CharacterType type);
    // Logs an unreadable stored value and queues it to be kept under a backup key.
    void KeepAside(const std::string& key, const std::string& raw, const std::string& reason);
    bool Write(const std::string& key, const nlohmann::ordered_json& json);
    // Starts storing `values` with whatever earlier writes still owe (the store tries twice);
    // FinishWrite takes the result.
    bool Commit(std::vector<std::pair<std::string, std::string>> values);
    void NoteWriteFailure(const std::string& kind);
    void SaveStage() { SaveStageData(false); }
    // Stores `v` in one field of a record and writes that record: the player record at once,
    // a stage record (the buffet fields only on a buffet stage) as the save interval allows.
    template <class T, class V>
    void SetAndSave(T UserData::*field, V&& v) {
        userData.*field = std::forward<V>(v);
        Save();
    }
    template <class T, class V>
    void SetAndSave(T StageData::*field, V&& v) {
        Stage().*field = std::forward<V>(v);
        SaveStage();
    }
    template <class T, class V>
    void SetAndSave(T StageBuffetData::*field, V&& v) {
        if (auto* b = BuffetStage()) b->*field = std::forward<V>(v);
        SaveStage();
    }

    float m_saveInterval = -1;
    UserData userData;
    std::vector<std::unique_ptr<StageData>> stageDatas;
    // Run time of the last stage write; minus infinity until the first one, so the first
    // change is always written.
    double m_stageDataSaveTime = -std::numeric_limits<double>::infinity();
    std::string m_key;
    // Stands in for the stage record when the stage in play has no number a save can hold.
    std::unique_ptr<StageData> m_detached;
    // Unreadable values waiting to be stored under their backup keys; they go into the same
    // transaction as the next record write, which replaces the unreadable value.
    std::vector<std::pair<std::string, std::string>> m_pendingBackups;
    int m_writeGroupDepth = 0;
    // Encoded records held by an open write group, the latest value of each key.
    std::vector<std::pair<std::string, std::string>> m_groupedWrites;
    // Encoded records the store refused, the latest value of each key.
    std::vector<std::pair<std::string, std::string>> m_unsaved;
    std::map<std::string, int> m_writeFailures;
    // The write in flight: its own records (owed when it fails) and how many of the copies
    // kept aside went with it.
    bool m_writing = false;
    std::vector<std::pair<std::string, std::string>> m_writingValues;
    size_t m_writingBackups = 0;
    // Records repaired in this run, whose stored original is already kept aside.
    std::set<std::string> m_repairedKeys;
};

}  // namespace sakanova
