/*
 * Holds the game's balance tables as lookups. Init loads the language texts on their own; Load
 * then reads the other tables, and only when no table, language included, has errors does Build
 * turn the rows into dictionaries and the completion callback run. The getters answer from those
 * dictionaries and return null, zero, false or -1 for what is not there. Pointers they hand out
 * lead into the dictionaries, so they must not be kept across a new load.
 */
#include "game/data/DataManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "game/core/Function.h"
#include "game/data/LoadCustomerCount.h"
#include "game/data/LoadFish.h"
#include "game/data/LoadStage.h"
#include "game/data/LoadStageProgress.h"
#include "game/data/LoadSushi.h"
#include "game/data/LoadWorkerUpgrade.h"

namespace sakanova {

namespace {
void ReplaceLineFeeds(std::string* s) {
    if (s->find("\\n") == std::string::npos) return;
    std::string out;
    out.reserve(s->size());
    for (size_t i = 0; i < s->size(); ++i) {
        if ((*s)[i] == '\\' && i + 1 < s->size() && (*s)[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += (*s)[i];
        }
    }
    *s = std::move(out);
}
}  // namespace

// This order decides which fault Load reports first, after any from the language table. A loader
// added here also needs a branch in Build, or its rows are read and then ignored.
DataManager::DataManager() {
    csvtoScripts.push_back(std::make_unique<LoadStage>());
    csvtoScripts.push_back(std::make_unique<LoadFish>());
    csvtoScripts.push_back(std::make_unique<LoadSushi>());
    csvtoScripts.push_back(std::make_unique<LoadCustomerCount>());
    csvtoScripts.push_back(std::make_unique<LoadWorkerUpgrade>());
    csvtoScripts.push_back(std::make_unique<LoadStageProgress>());
    languageData = std::make_unique<LoadLanguage>();
}

void DataManager::Init() {
    SingletonComponent::Init();
    LoadLanguageData();
}

void DataManager::LoadLanguageData() {
    // Clearing first means a failed load leaves no texts at all, and GetLanguageText returns null
    // for every id.
    languageList.clear();
    m_languageError.clear();
    m_languageErrors.clear();
    if (!languageData) return;
    if (!languageData->LoadTable()) {
        // Kept until Load, which stops the start with it.
        m_languageError = languageData->error();
        m_languageErrors = languageData->errors();
        engine::Log::Write("Language table error : " + m_languageError);
        return;
    }
    auto& kor = languageList[LanguageType::KOR];
    auto& eng = languageList[LanguageType::ENG];
    // Each row is copied because the line feeds are replaced in place, which leaves the loader's
    // own records as read.
    for (auto row : languageData->datas) {
        ReplaceLineFeeds(&row.KOR);
        ReplaceLineFeeds(&row.ENG);
        // A repeated id keeps its first texts, like every other table.
        if (kor.count(row.ID)) {
            engine::Log::Write("Already contains language : " + std::to_string(row.ID));
            continue;
        }
        // Both languages are filled together, so the check on the Korean map alone covers the
        // English one.
        kor[row.ID] = LocalizeInfo{row.KOR, row.KOR_LineSpace};
        eng[row.ID] = LocalizeInfo{row.ENG, row.ENG_LineSpace};
    }
}

void DataManager::Stop(const std::string& error) {
    m_loadError = error;
    engine::Log::Write("DataManager Load stopped : " + error);
}

// Runs to the end before returning: `complete` is called from here on success and not at all on
// failure, and it must hold a function, since calling an empty std::function throws. The language
// table is not read again; its errors are carried over from LoadLanguageData.
void DataManager::Load(std::function<void()> complete) {
    m_loadError.clear();
    // Every table is read even after a bad one, so the faults are known all at once.
    m_loadErrors = m_languageErrors;
    for (auto& loader : csvtoScripts)
        if (!loader->LoadTable())
            m_loadErrors.insert(m_loadErrors.end(), loader->errors().begin(), loader->errors().end());
    // Leaves before anything is cleared, so after a failed reload the dictionaries still hold the
    // tables of the last good one.
    if (!m_loadErrors.empty()) {
        Stop(m_loadErrors.front());
        return;
    }
    m_customerCountList.clear();
    m_stageOpenDataDictionary.clear();
    m_fishDictionary.clear();
    m_sushiDictionary.clear();
    m_workerUpgradeDictionary.clear();
    m_stageProgressDictionary.clear();
    for (auto& loader : csvtoScripts) Build(*loader);
    complete();
}

// Picks the target dictionary by the loader's concrete type and copies its rows in. In keyed
// tables the first row of a key wins and later ones are logged and skipped, which does not fail
// the load.
void DataManager::Build(CSVtoScript& loader) {
    using engine::Log;
    if (auto* stage = dynamic_cast<LoadStage*>(&loader)) {
        for (const auto& r : stage->datas) {
            if (m_stageOpenDataDictionary.count(r.StageNo)) {
                Log::Write("Already contains stage data : " + std::to_string(r.StageNo));
                continue;
            }
            m_stageOpenDataDictionary[r.StageNo] = StageOpenData{r.Open, r.OpenCondition};
        }
    } else if (auto* fish = dynamic_cast<LoadFish*>(&loader)) {
        for (const auto& r : fish->datas) {
            if (m_fishDictionary.count(r.FishType)) {
                Log::Write(std::string("Already contains Fish Table : ") + Function::GetEnumName(r.FishType));
                continue;
            }
            m_fishDictionary[r.FishType] = FishData{r.SushiType, r.CoolTime};
        }
    } else if (auto* sushi = dynamic_cast<LoadSushi*>(&loader)) {
        for (const auto& r : sushi->datas) {
            if (m_sushiDictionary.count(r.SushiType)) {
                Log::Write(std::string("Already contains Sushi Table : ") +
                           Function::GetEnumName(r.SushiType));
                continue;
            }
            m_sushiDictionary[r.SushiType] = SushiData{r.Sprite, r.Price, r.CoolTime, r.Batch};
        }
    } else if (auto* count = dynamic_cast<LoadCustomerCount*>(&loader)) {
        // These rows have no key: their position is the chair count that GetStageData looks up, so
        // the file order must be kept and equal rows are not dropped.
        for (const auto& r : count->datas)
            m_customerCountList.push_back(CustomerCount{r.MinCustomer, r.MaxCustomer});
    } else if (auto* upgrade = dynamic_cast<LoadWorkerUpgrade*>(&loader)) {
        for (const auto& r : upgrade->datas) {
            // Levels are kept per upgrade kind, so the same level may appear under different kinds
            // but once within each.
            auto& levels = m_workerUpgradeDictionary[r.WorkerUpgradeType];
            if (levels.count(r.Lv)) {
                Log::Write(std::string("Already contains : ") + Function::GetEnumName(r.WorkerUpgradeType) +
                           " / lv : " + std::to_string(r.Lv));
                continue;
            }
            levels[r.Lv] = r.Ability;
        }
    } else if (auto* progress = dynamic_cast<LoadStageProgress*>(&loader)) {
        for (const auto& r : progress->datas) {
            // Steps form a list of pairs in file order rather than a map sorted by step, so a
            // repeated step has to be found by walking the list.
            StageProgressMap& steps = m_stageProgressDictionary[r.StageNo];
            bool repeated =
                std::any_of(steps.begin(), steps.end(), [&](const auto& s) { return s.first == r.Step; });
            if (repeated) {
                Log::Write("Already contains stage progress : " + std::to_string(r.StageNo) + "/" +
                           std::to_string(r.Step));
                continue;
            }
            StageProgressData data;
            for (const auto& t : r.CSVProgressTutorialDatas)
                data.GuideProgressList.push_back(ProgressData_Guide{t.GuideType, t.Target});
            for (const auto& p : r.CSVProgressPayToOpenDatas)
                data.PayToOpenProgressList.push_back(ProgressData_PayToOpen{p.Target, p.Pay});
            steps.emplace_back(r.Step, std::move(data));
        }
    }
}

// `no` counts from zero while the table's stages count from one: 0 finds the steps of stage 1.
// Null means the stage has no steps in the table.
const StageProgressMap* DataManager::GetStageProgress(int no) const {
    auto it = m_stageProgressDictionary.find(no + 1);
    return it == m_stageProgressDictionary.end() ? nullptr : &it->second;
}

// `no` is looked up as given here, without the shift GetStageProgress applies. A stage that is not
// in the table counts as closed.
bool DataManager::IsStageOpen(int no) const {
    auto it = m_stageOpenDataDictionary.find(no);
    return it != m_stageOpenDataDictionary.end() && it->second.Open;
}

// -1 stands for both an unknown and a closed stage, so the condition of a closed stage stays
// hidden.
int DataManager::GetStageOpenCondition(int no) const {
    auto it = m_stageOpenDataDictionary.find(no);
    if (it == m_stageOpenDataDictionary.end() || !it->second.Open) return -1;
    return it->second.OpenCondition;
}

// Clamps the chair count to the table. With three rows, 0 and 1 chairs give the first row, 2 the
// second, and 3 or more the last. Null comes back only when the table is empty.
const CustomerCount* DataManager::GetStageData(int chairCount) const {
    int n = static_cast<int>(m_customerCountList.size());
    if (n == 0) return nullptr;
    if (chairCount <= 0) return &m_customerCountList.front();
    if (chairCount < n) return &m_customerCountList[static_cast<size_t>(chairCount - 1)];
    return &m_customerCountList.back();
}

// Draws anew on each call, so a caller that needs a steady number must keep the result. Without a
// running engine there is no random source and the minimum is used.
int DataManager::GetStageCustomerCount(int chairCount) const {
    const CustomerCount* c = GetStageData(chairCount);
    if (!c) return 0;
    engine::Engine* e = engine::Engine::Current();
    return e ? e->random().Range(c->MinCustomerCount, c->MaxCustomerCount) : c->MinCustomerCount;
}

const FishData* DataManager::GetFishData(PickupObjectType fishType) const {
    auto it = m_fishDictionary.find(fishType);
    return it == m_fishDictionary.end() ? nullptr : &it->second;
}

const SushiData* DataManager::GetSushiData(PickupObjectType sushiType) const {
    auto it = m_sushiDictionary.find(sushiType);
    return it == m_sushiDictionary.end() ? nullptr : &it->second;
}

// A missing kind or level gives 0, which a caller cannot tell from an ability of 0 in the table.
float DataManager::GetWorkerAbility(WorkerUpgradeType type, int lv) const {
    auto kind = m_workerUpgradeDictionary.find(type);
    if (kind == m_workerUpgradeDictionary.end()) return 0;
    auto level = kind->second.find(lv);
    return level == kind->second.end() ? 0 : level->second;
}

// Null covers both a language that has no texts loaded and an id that is not in the table.
const LocalizeInfo* DataManager::GetLanguageText(int ID, LanguageType type) const {
    auto lang = languageList.find(type);
    if (lang == languageList.end()) return nullptr;
    auto it = lang->second.find(ID);
    return it == lang->second.end() ? nullptr : &it->second;
}

}  // namespace sakanova
