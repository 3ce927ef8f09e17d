// A store that stops taking writes (a full disk, a file made read-only): the game says so
// once per kind of failure, keeps what it owes the store, and stores it all with the first
// write that succeeds again. What was stored before the failure stays as it was.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/SaveCipherKey.h"
#include "game/save/SaveCodec.h"
#include "game/save/UserDataManager.h"
#include "support/GameHarness.h"

namespace sakanova {
namespace {

class FullDiskStore : public engine::MemoryPrefsStore {
  public:
    bool full = false;
    bool SetString(const std::string& key, const std::string& value) override {
        return !full && MemoryPrefsStore::SetString(key, value);
    }
    bool SetMany(const std::vector<std::pair<std::string, std::string>>& values) override {
        return !full && MemoryPrefsStore::SetMany(values);
    }
    std::string LastError() const override { return full ? "database or disk is full" : ""; }
};

int StoredMoney(const engine::PrefsStore& store) {
    std::string why;
    UserData u;
    EXPECT_TRUE(SaveCodec::Decode(store.GetString("GameData"), engine::SaveCipherKey::Get(), u, &why)) << why;
    return u.Money;
}

TEST(SaveWriteFailure, AFullDiskIsSaidOnceTheOwedRecordsWaitAndGoWithTheNextGoodWrite) {
    auto owned = std::make_unique<FullDiskStore>();
    FullDiskStore* store = owned.get();
    auto h = test::GameHarness::WithStore(std::move(owned));
    h->Start();
    ASSERT_TRUE(h->RunUntilInGame());
    UserDataManager* user = UserDataManager::instance();
    user->SetMoney(1000);
    ASSERT_EQ(StoredMoney(*store), 1000);

    store->full = true;
    for (int i = 1; i <= 50; ++i) user->SetMoney(1000 + i);
    h->RunSeconds(2);
    EXPECT_EQ(StoredMoney(*store), 1000) << "what was stored before stays as it was";
    EXPECT_TRUE(user->HasUnsavedProgress());
    ASSERT_EQ(user->WriteFailures().count("database or disk is full"), 1u);
    EXPECT_GE(user->WriteFailures().at("database or disk is full"), 50);
    auto lines = engine::Log::Lines();
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [](const std::string& l) { return l.find("Save write failed : ") != std::string::npos; }),
              1)
        << "one line for the kind, not one per write";

    store->full = false;
    user->SetSound(false);  // any write: what was owed goes with it
    EXPECT_FALSE(user->HasUnsavedProgress());
    EXPECT_EQ(StoredMoney(*store), 1050);
}

// A store that writes later, as the game's own does on its writer thread: the write is done
// when its result is asked for.
class LateFullDiskStore : public FullDiskStore {
  public:
    void StartWrite(std::vector<std::pair<std::string, std::string>> values) override {
        ++started;
        m_job = std::move(values);
    }
    bool FinishWrite() override { return SetMany(m_job); }
    int started = 0;

  private:
    std::vector<std::pair<std::string, std::string>> m_job;
};

TEST(SaveWriteFailure, AWriteRefusedLaterIsSaidAtTheNextFrameWithoutAnyoneAsking) {
    auto owned = std::make_unique<LateFullDiskStore>();
    LateFullDiskStore* store = owned.get();
    auto h = test::GameHarness::WithStore(std::move(owned));
    h->Start();
    ASSERT_TRUE(h->RunUntilInGame());
    UserDataManager* user = UserDataManager::instance();
    user->SetMoney(1000);
    h->RunSeconds(1.0 / 60.0);
    ASSERT_EQ(StoredMoney(*store), 1000);

    auto failureLines = [] {
        auto lines = engine::Log::Lines();
        return std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("Save write failed : ") != std::string::npos;
        });
    };
    const auto failuresBefore = failureLines();
    store->full = true;
    const int before = store->started;
    user->SetMoney(2000);
    EXPECT_EQ(store->started, before + 1) << "the write is handed over at once";
    h->RunSeconds(1.0 / 60.0);
    EXPECT_EQ(failureLines(), failuresBefore + 1) << "the next frame takes the result and logs the failure";

    store->full = false;
    user->SetSound(false);
    EXPECT_FALSE(user->HasUnsavedProgress());
    EXPECT_EQ(StoredMoney(*store), 2000) << "the refused record went with the next write";
}

}  // namespace
}  // namespace sakanova
