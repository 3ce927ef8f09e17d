#pragma once
// The balance tables and their lookups, and the two-language text dictionary. The tables
// are read at every start; a table that cannot be used stops the start with a message that
// names the file, the row and the column (`LoadError`), because a restaurant built on a
// broken table would play wrong in ways nobody could trace back.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/core/LanguageType.h"
#include "game/core/PickupObjectType.h"
#include "game/core/SingletonComponent.h"
#include "game/core/WorkerUpgradeType.h"
#include "game/data/CSVtoScript.h"
#include "game/data/CustomerCount.h"
#include "game/data/FishData.h"
#include "game/data/LoadLanguage.h"
#include "game/data/LocalizeInfo.h"
#include "game/data/StageOpenData.h"
#include "game/data/StageProgressData.h"
#include "game/data/SushiData.h"

namespace sakanova {

// A stage's script: step number → step, in row order (the order, not the number, decides
// which step comes first).
using StageProgressMap = std::vector<std::pair<int32_t, StageProgressData>>;

class DataManager : public SingletonComponent<DataManager> {
    SAKANOVA_COMPONENT(DataManager)
  public:
    // The stage, fish, sushi, customer-count, worker-upgrade and stage-script tables.
    DataManager();

    // The table loaders, in the order the lookups are built; each is recognised by its kind.
    std::vector<std::unique_ptr<CSVtoScript>> csvtoScripts;
    // The language table; none means no texts.
    std::unique_ptr<LoadLanguage> languageData;

    // Singleton set-up, then the language dictionary.
    void Init() override;
    // Reads every table and builds the lookups, then calls `complete`. A table that cannot be
    // used logs why and leaves `complete` uncalled: the start goes no further.
    void Load(std::function<void()> complete) override;
    void LoadLanguageData();

    bool HasLoadError() const { return !m_loadError.empty(); }
    // "Table/Name.csv row R column C : what is wrong", or empty: the first of `LoadErrors`.
    const std::string& LoadError() const { return m_loadError; }
    // Every fault the last load found, of every table, in table order.
    const std::vector<std::string>& LoadErrors() const { return m_loadErrors; }

    // Script of stage index no (stage number no + 1); nullptr when that stage has none.
    const StageProgressMap* GetStageProgress(int no) const;
    bool IsStageOpen(int no) const;
    // The unlock number of an offered stage; -1 for a stage not listed or not offered.
    int GetStageOpenCondition(int no) const;
    // The highest stage number the stage table lists, offered or not; 0 for an empty table.
    int HighestListedStage() const {
        return m_stageOpenDataDictionary.empty() ? 0 : m_stageOpenDataDictionary.rbegin()->first;
    }
    // The customer-count row serving `chairCount` chairs; nullptr when the table is empty.
    const CustomerCount* GetStageData(int chairCount) const;
    // A customer cap drawn from that row (the maximum never drawn); 0 without a row.
    int GetStageCustomerCount(int chairCount) const;
    const FishData* GetFishData(PickupObjectType fishType) const;
    const SushiData* GetSushiData(PickupObjectType sushiType) const;
    // 0 when the kind or the level is not in the table.
    float GetWorkerAbility(WorkerUpgradeType type, int lv) const;
    const LocalizeInfo* GetLanguageText(int ID, LanguageType type) const;
    // Every text of one language by word number (for a front end that needs their characters);
    // none when the table has no such column.
    const std::unordered_map<int32_t, LocalizeInfo>* LanguageTexts(LanguageType type) const {
        auto it = languageList.find(type);
        return it == languageList.end() ? nullptr : &it->second;
    }

  private:
    void Build(CSVtoScript& loader);
    void Stop(const std::string& error);

    std::vector<CustomerCount> m_customerCountList;
    std::map<int32_t, StageOpenData> m_stageOpenDataDictionary;
    std::map<PickupObjectType, FishData> m_fishDictionary;
    std::map<PickupObjectType, SushiData> m_sushiDictionary;
    std::map<WorkerUpgradeType, std::map<int32_t, float>> m_workerUpgradeDictionary;
    std::map<int32_t, StageProgressMap> m_stageProgressDictionary;
    std::map<LanguageType, std::unordered_map<int32_t, LocalizeInfo>> languageList;
    std::string m_loadError;
    std::vector<std::string> m_loadErrors;
    std::string m_languageError;
    std::vector<std::string> m_languageErrors;
};

}  // namespace sakanova
