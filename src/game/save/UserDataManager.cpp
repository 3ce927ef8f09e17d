// The save store: loading, creating and writing the records. The accessors are in
// UserDataManagerAccessors.cpp.
#include "game/save/UserDataManager.h"

#include <algorithm>
#include <cctype>

#include "engine/log/Log.h"
#include "engine/prefs/SaveCipherKey.h"
#include "game/core/GameManager.h"
#include "game/save/SaveCodec.h"

namespace sakanova {

namespace {
engine::Engine& E() {
    return *engine::Engine::Current();
}

bool IsStageKey(const std::string& key) {
    const std::string prefix = "StageData";
    if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) return false;
    return std::all_of(key.begin() + static_cast<long>(prefix.size()), key.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}
}  // namespace

void UserDataManager::Init() {
    SingletonComponent::Init();
    std::string error;
    auto key = engine::SaveCipherKey::Resolve(&error);
    if (!key) {
        engine::Log::Write("Save key : " + error + "; using the built-in key");
        key = engine::SaveCipherKey::Default();
    }
    m_key = *key;
}

void UserDataManager::Load(std::function<void()> complete) {
    m_pendingBackups.clear();
    stageDatas.clear();
    userData = UserData{};

    auto raw = E().prefs().Get(kGameDataKey);
    if (!raw || raw->empty()) {
        userData.CurrentStageNo = 1;
    } else {
        UserData loaded;
        std::string why;
        if (SaveCodec::Decode(*raw, m_key, loaded, &why)) {
            if (loaded.CurrentStageNo > kMaxStageNo) {
                // The rest of the record is good; keep the original before the stage number
                // is put back to 1.
                KeepAside(kGameDataKey, *raw,
                          "CurrentStageNo " + std::to_string(loaded.CurrentStageNo) + " is out of range");
                loaded.CurrentStageNo = 1;
            }
            userData = std::move(loaded);
        } else {
            KeepAside(kGameDataKey, *raw, why);
        }
        if (userData.CurrentStageNo <= 0) userData.CurrentStageNo = 1;
    }
    if (!IsStageOpen(1)) userData.OpenStageList.push_back(1);
    Save();

    GameManager::instance()->CurrentStageNo = userData.CurrentStageNo;
    const std::vector<int> open = userData.OpenStageList;  // AddStageData never changes it, but be safe
    for (int n : open) {
        if (n < 1 || n > kMaxStageNo) {
            engine::Log::Write("Save : open stage " + std::to_string(n) + " is out of range, skipped");
            continue;
        }
        AddStageData(n - 1);
    }
    if (!m_pendingBackups.empty()) Save();  // nothing unreadable is left waiting in memory only
    complete();
}

std::unique_ptr<StageData> UserDataManager::NewStageRecord(int index) const {
    auto* gm = GameManager::instance();
    if (gm && gm->IsBuffetStage(index)) return std::make_unique<StageBuffetData>();
    return std::make_unique<StageData>();
}

void UserDataManager::AddStageData(int no) {
    if (no < 0 || no >= kMaxStageNo) {
        engine::Log::Write("Save : stage index " + std::to_string(no) + " is out of range");
        return;
    }
    while (static_cast<int>(stageDatas.size()) <= no)
        stageDatas.push_back(NewStageRecord(static_cast<int>(stageDatas.size())));

    const std::string key = StageKey(no);
    auto raw = E().prefs().Get(key);
    bool create = !raw || raw->empty();
    if (!create) {
        auto loaded = NewStageRecord(no);
        std::string why;
        if (SaveCodec::Decode(*raw, m_key, *loaded, &why)) {
            // Menu entries below 50 are of an older numbering and name no dish.
            std::erase_if(loaded->OpenSushiMenuList, [](int t) { return t < 50; });
            stageDatas[static_cast<size_t>(no)] = std::move(loaded);
        } else {
            KeepAside(key, *raw, why);
            stageDatas[static_cast<size_t>(no)] = NewStageRecord(no);
            create = true;
        }
    }
    if (create) {
        StageData& r = *stageDatas[static_cast<size_t>(no)];
        r.OpenInteractionList.clear();
        r.InitLog = true;
        SaveStageData(no);
    }
}

void UserDataManager::Save() {
    Write(kGameDataKey, userData.ToJson());
}

void UserDataManager::SaveStageData(int stageNo) {
    if (stageNo < 0) return;
    if (static_cast<int>(stageDatas.size()) <= stageNo) AddStageData(stageNo);
    if (static_cast<int>(stageDatas.size()) <= stageNo) return;  // refused as out of range
    m_stageDataSaveTime = E().time().realtimeSinceStartup;
    Write(StageKey(stageNo), stageDatas[static_cast<size_t>(stageNo)]->ToJson());
}

void UserDataManager::SaveStageData(bool force) {
    if (!force && E().time().realtimeSinceStartup - m_stageDataSaveTime < m_saveInterval) return;
    SaveStageData(GameManager::instance()->CurrentStageNo_ForSave());
}

bool UserDataManager::Write(const std::string& key, const nlohmann::ordered_json& json) {
    std::string why;
    auto value = SaveCodec::Encode(json, m_key, &why);
    if (!value) {
        engine::Log::Write("Save write failed : " + key + " : " + why);
        return false;
    }
    if (m_writeGroupDepth > 0) {
        auto held = std::find_if(m_groupedWrites.begin(), m_groupedWrites.end(),
                                 [&](const auto& p) { return p.first == key; });
        if (held != m_groupedWrites.end())
            held->second = std::move(*value);
        else
            m_groupedWrites.emplace_back(key, std::move(*value));
        return true;
    }
    auto& prefs = E().prefs();
    if (m_pendingBackups.empty()) return prefs.SetString(key, *value);
    // The copy of an unreadable value and the record that replaces it go in one transaction.
    auto values = m_pendingBackups;
    values.emplace_back(key, std::move(*value));
    if (!prefs.SetMany(values)) return false;
    m_pendingBackups.clear();
    return true;
}

void UserDataManager::EndWriteGroup() {
    if (m_writeGroupDepth <= 0 || --m_writeGroupDepth > 0 || m_groupedWrites.empty()) return;
    auto values = m_pendingBackups;
    values.insert(values.end(), m_groupedWrites.begin(), m_groupedWrites.end());
    m_groupedWrites.clear();
    if (!E().prefs().SetMany(values)) {
        engine::Log::Write("Save write failed : a grouped write of " + std::to_string(values.size()) +
                           " records was rolled back");
        return;
    }
    m_pendingBackups.clear();
}

void UserDataManager::KeepAside(const std::string& key, const std::string& raw, const std::string& reason) {
    engine::Log::Write("Save value unreadable : " + key + " : " + reason);
    auto& prefs = E().prefs();
    // An earlier backup is never replaced: the first free name of key.bad, key.bad2, … holds
    // this one, unless the very same value is already kept.
    for (int i = 1;; ++i) {
        std::string name = key + ".bad" + (i == 1 ? "" : std::to_string(i));
        auto pending = std::find_if(m_pendingBackups.begin(), m_pendingBackups.end(),
                                    [&](const auto& p) { return p.first == name; });
        std::optional<std::string> existing;
        if (pending != m_pendingBackups.end())
            existing = pending->second;
        else
            existing = prefs.Get(name);
        if (!existing) {
            m_pendingBackups.emplace_back(name, raw);
            engine::Log::Write("Save value kept aside : " + key + " as " + name);
            return;
        }
        if (*existing == raw) {
            engine::Log::Write("Save value already kept aside : " + key + " as " + name);
            return;
        }
    }
}

void UserDataManager::ResetData() {
    auto& prefs = E().prefs();
    prefs.DeleteKey(kGameDataKey);
    int count = GameManager::instance()->StageListCount();
    for (int i = 0; i < count; ++i) prefs.DeleteKey(StageKey(i));
    // Stage numbers above the template count wrap onto the templates but keep their own
    // records; those go too, or a reset game would meet old restaurants later on.
    for (const auto& key : prefs.Keys())
        if (IsStageKey(key)) prefs.DeleteKey(key);
}

void UserDataManager::ResetGameData(int no) {
    E().prefs().DeleteKey(StageKey(no - 1));
}

const StageData* UserDataManager::GetStageData(int index) const {
    if (index < 0 || index >= static_cast<int>(stageDatas.size())) return nullptr;
    return stageDatas[static_cast<size_t>(index)].get();
}

}  // namespace sakanova
