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

}  // namespace
}  // namespace sakanova
