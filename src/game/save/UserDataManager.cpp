// The save store: loading, creating and writing the records. The accessors are in
// UserDataManagerAccessors.cpp.
#include "game/save/UserDataManager.h"

#include <algorithm>
#include <cctype>

#include "engine/log/Log.h"
#include "engine/prefs/SaveCipherKey.h"
#include "engine/scene/Reflect.h"
#include "engine/time/FrameWork.h"
#include "game/core/GameManager.h"
#include "game/save/SaveCodec.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(UserDataManager)

void UserDataManager::Reflect(engine::FieldTable<UserDataManager>& t) {
    t.Field("m_saveInterval", &UserDataManager::m_saveInterval);
}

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
// Money is never a debt and an open stage is a stage number, listed once; a record that says
// otherwise was damaged. What was put right, "" when nothing.
std::string RepairUserRecord(UserData& u) {
    std::string out;
    if (u.Money < 0) {
        out = "Money " + std::to_string(u.Money) + " becomes 0";
        u.Money = 0;
    }
    std::vector<int> open;
    for (int n : u.OpenStageList)
        if (n >= 1 && n <= UserDataManager::kMaxStageNo &&
            std::find(open.begin(), open.end(), n) == open.end())
            open.push_back(n);
    if (open.size() != u.OpenStageList.size()) {
        out += (out.empty() ? "" : "; ") + std::string("OpenStageList: ") +
               std::to_string(u.OpenStageList.size() - open.size()) + " repeated or unknown stages dropped";
        u.OpenStageList = std::move(open);
    }
    return out;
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
    FinishWrite();
    m_pendingBackups.clear();
    stageDatas.clear();
    userData = UserData{};

    auto raw = E().prefs().Get(kGameDataKey);
    if (!raw || raw->empty()) {
        userData.CurrentStageNo = 1;
    } else {
        UserData loaded;
        std::string why, damaged;
        if (SaveCodec::Decode(*raw, m_key, loaded, &why, &damaged)) {
            // The readable fields stay; the stored value is kept as it was for what did not read.
            std::string fixed = RepairUserRecord(loaded);
            if (!damaged.empty() || !fixed.empty())
                KeepAside(kGameDataKey, *raw,
                          damaged + (damaged.empty() || fixed.empty() ? "" : "; ") + fixed);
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
        std::string why, damaged;
        if (SaveCodec::Decode(*raw, m_key, *loaded, &why, &damaged)) {
            // Menu entries below 50 are of an older numbering and name no dish.
            std::erase_if(loaded->OpenSushiMenuList, [](int t) { return t < 50; });
            stageDatas[static_cast<size_t>(no)] = std::move(loaded);
            if (!damaged.empty()) {
                KeepAside(key, *raw, damaged);
                SaveStageData(no);  // the readable rest replaces the damaged value, its copy kept
            }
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
    engine::ScopedFrameWork work("save write");
    std::string why;
    auto value = SaveCodec::Encode(json, m_key, &why);
    if (!value) {
        NoteWriteFailure("the record cannot be encrypted: " + why);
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
    return Commit({{key, std::move(*value)}});
}

void UserDataManager::EndWriteGroup() {
    if (m_writeGroupDepth <= 0 || --m_writeGroupDepth > 0 || m_groupedWrites.empty()) return;
    auto values = std::move(m_groupedWrites);
    m_groupedWrites.clear();
    Commit(std::move(values));
}

bool UserDataManager::Commit(std::vector<std::pair<std::string, std::string>> values) {
    // The write before is finished first: a write it owes still goes with this one.
    FinishWrite();
    // The copies of unreadable values and every record a failed write still owes go in the
    // same transaction as this one: they are stored together or the game tries again.
    std::vector<std::pair<std::string, std::string>> all = m_pendingBackups;
    for (auto& pending : m_unsaved)
        if (std::none_of(values.begin(), values.end(),
                         [&](const auto& v) { return v.first == pending.first; }))
            all.push_back(pending);
    all.insert(all.end(), values.begin(), values.end());
    m_writing = true;
    m_writingBackups = m_pendingBackups.size();
    m_writingValues = std::move(values);
    E().prefs().StartWrite(std::move(all));
    return true;
}

void UserDataManager::FinishWrite() {
    if (!m_writing) return;
    engine::ScopedFrameWork work("save wait");
    m_writing = false;
    auto& prefs = E().prefs();
    std::vector<std::pair<std::string, std::string>> values = std::move(m_writingValues);
    m_writingValues.clear();
    if (prefs.FinishWrite()) {
        // Copies kept aside since the write began wait for the next one.
        m_pendingBackups.erase(m_pendingBackups.begin(),
                               m_pendingBackups.begin() +
                                   static_cast<long>(std::min(m_writingBackups, m_pendingBackups.size())));
        if (!m_unsaved.empty())
            engine::Log::Write("Save : the records that could not be stored are stored now");
        m_unsaved.clear();
        return;
    }
    for (auto& owed : values) {
        auto held = std::find_if(m_unsaved.begin(), m_unsaved.end(),
                                 [&](const auto& p) { return p.first == owed.first; });
        if (held != m_unsaved.end())
            held->second = std::move(owed.second);
        else
            m_unsaved.push_back(std::move(owed));
    }
    std::string reason = prefs.LastError();
    NoteWriteFailure(reason.empty() ? "the store refused the write" : reason);
}

void UserDataManager::Update() {
    FinishWrite();
}

void UserDataManager::OnDestroy() {
    if (engine::Engine::Current()) FinishWrite();
    SingletonComponent::OnDestroy();
}

void UserDataManager::NoteWriteFailure(const std::string& kind) {
    // One line per kind of failure: a full disk fails every write, and the log must still say
    // something useful.
    if (m_writeFailures[kind]++ == 0)
        engine::Log::Write("Save write failed : " + kind +
                           " : progress is not stored until a write succeeds");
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

bool UserDataManager::KeyFitsStore(const engine::PrefsStore& prefs, const std::string& key,
                                   std::string* error) {
    int records = 0, keyFailures = 0;
    for (const auto& name : prefs.Keys()) {
        if (name != kGameDataKey && !IsStageKey(name)) continue;
        auto raw = prefs.Get(name);
        if (!raw || raw->empty()) continue;
        ++records;
        SaveCodec::Failure failure = SaveCodec::Failure::None;
        std::string why;
        SaveCodec::DecodeText(*raw, key, &why, &failure);
        if (failure == SaveCodec::Failure::None) {
            // Decrypted text that is no JSON is what a wrong key gives too, now and then.
            SaveCodec::DecodeJson(*raw, key, &why, &failure);
        }
        if (SaveCodec::IsKeyFailure(failure)) ++keyFailures;
    }
    if (records == 0 || keyFailures < records) return true;
    if (error)
        *error = "none of the " + std::to_string(records) +
                 " stored records decrypts with the save key in use; the save was written with another "
                 "key: set SAKANOVA_SAVE_KEY to that key (nothing was changed)";
    return false;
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

StageData* UserDataManager::StageRecordForRepair() {
    int no = GameManager::instance()->CurrentStageNo_ForSave();
    if (no < 0 || no >= kMaxStageNo) return nullptr;
    return &Stage();
}

void UserDataManager::StoreRepairedStageRecord(const std::string& why) {
    int no = GameManager::instance()->CurrentStageNo_ForSave();
    if (no < 0 || no >= kMaxStageNo) return;
    const std::string key = StageKey(no);
    // The value as stored before this run's first repair is the one worth keeping.
    if (!m_repairedKeys.count(key))
        if (auto raw = E().prefs().Get(key); raw && !raw->empty()) KeepAside(key, *raw, why);
    m_repairedKeys.insert(key);
    SaveStageData(no);
}

const StageData* UserDataManager::GetStageData(int index) const {
    if (index < 0 || index >= static_cast<int>(stageDatas.size())) return nullptr;
    return stageDatas[static_cast<size_t>(index)].get();
}

}  // namespace sakanova
