/*
 * Checks how the save reaches the store and comes back: first start, repair of odd values, damaged
 * records, grouped writes, the write interval and reset. Tests put records into the in-memory
 * store, encrypted or deliberately broken, run the load step or a full start, and then look at the
 * keys, the decoded records and the number of writes. Damaged text is expected under the same key
 * with ".bad" added, while a new record takes its place. Seeding the store counts as a write too,
 * so counters are read after it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/prefs/AES256Cipher.h"
#include "engine/prefs/Base64.h"
#include "game/save/SaveTestSupport.h"
#include "game/save/SaveWriteGroup.h"

namespace sakanova {
namespace {

using test::SaveFixture;
using Json = nlohmann::ordered_json;

// Finds a part of a line, so a caller can look for the fixed start of a message without knowing
// the reason that follows it.
bool LogHas(const std::string& part) {
    auto lines = engine::Log::Lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

TEST(SaveStore, FirstStartStoresANewPlayerAndTheFirstStage) {
    SaveFixture f;
    ASSERT_TRUE(f.Load());
    auto game = f.Stored("GameData");
    ASSERT_TRUE(game);
    EXPECT_EQ((*game)["Money"], 200);
    EXPECT_EQ((*game)["CurrentStageNo"], 1);
    EXPECT_EQ((*game)["OpenStageList"], Json({1}));
    auto stage = f.Stored("StageData0");
    ASSERT_TRUE(stage);
    EXPECT_EQ((*stage)["InitLog"], true);
    EXPECT_EQ(f.game().CurrentStageNo, 1);
    // The exact key list also shows that no backup was made and no other stage was stored.
    EXPECT_EQ(f.prefs().Keys(), (std::vector<std::string>{"GameData", "StageData0"}));
}

// A stage number below 1 becomes 1, and stage 1 is added at the end of the open list when it is
// not there, so {2} turns into {2, 1}. Open stages without a record get one, under the stage
// number less one.
TEST(SaveStore, LoadPutsTheStageNumberAndOpenStagesInShape) {
    struct Case {
        const char* gameData;
        int stageNo;
        std::vector<int> open;
        std::vector<std::string> storedKeys;  // after load
        int inMemory;                         // stage records held
    } cases[] = {
        {R"({"CurrentStageNo":0})", 1, {1}, {"GameData", "StageData0"}, 1},
        {R"({"CurrentStageNo":-4,"OpenStageList":[2]})",
         1,
         {2, 1},
         {"GameData", "StageData0", "StageData1"},
         2},
        // Stage 3 with stages 1 and 3 open: index 1 exists in memory only.
        {R"({"CurrentStageNo":3,"OpenStageList":[1,3]})",
         3,
         {1, 3},
         {"GameData", "StageData0", "StageData2"},
         3},
    };
    for (const auto& c : cases) {
        SaveFixture f;
        f.PutJson("GameData", c.gameData);
        ASSERT_TRUE(f.Load());
        EXPECT_EQ(f.save().CurrentStageNo(), c.stageNo) << c.gameData;
        EXPECT_EQ(f.game().CurrentStageNo, c.stageNo) << c.gameData;
        EXPECT_EQ(f.save().GetUserData().OpenStageList, c.open) << c.gameData;
        // The repaired list must be in the store as well, not just in memory.
        EXPECT_EQ((*f.Stored("GameData"))["OpenStageList"], Json(c.open)) << c.gameData;
        EXPECT_EQ(f.prefs().Keys(), c.storedKeys) << c.gameData;
        // Records in memory are held by index without gaps, so playing stage 3 needs three of them
        // even when only two are stored.
        EXPECT_EQ(f.save().StageDataCount(), c.inMemory) << c.gameData;
    }
}

TEST(SaveStore, StoredStageRecordLoadsWithOldMenuEntriesDropped) {
    SaveFixture f;
    f.PutJson("GameData", R"({"CurrentStageNo":1,"OpenStageList":[1]})");
    f.PutJson("StageData0", R"({"StageLv":4,"OpenSushiMenuList":[3,52,10,50],"OpenInteractionList":[7]})");
    // Read after the two records were put in, so that only writes made by the load count.
    int writesBefore = f.prefs().writes();
    ASSERT_TRUE(f.Load());
    EXPECT_EQ(f.save().StageLv(), 4);
    // A new stage record starts with this flag true; one that was read from the store must not
    // look new.
    EXPECT_FALSE(f.save().InitLog());
    // Entries 3 and 10 are dropped, and 52 and 50 keep their order and move up to index 0 and 1.
    EXPECT_EQ(f.save().GetOpenSushiMenuCount(), 2);
    EXPECT_EQ(f.save().GetOpenSushiMenu(0), 52);
    EXPECT_EQ(f.save().GetOpenSushiMenu(1), 50);
    EXPECT_EQ(f.save().OpenInteractionList(), std::vector<int>{7});
    // Loading a stored stage record writes only the player record.
    EXPECT_EQ(f.prefs().writes() - writesBefore, 1);
}

// Stored values that cannot be read, for either key.
struct Corrupt {
    const char* name;
    std::string value;
};
// Each value is meant to fail at a different step of reading: the Base64 text, the decryption, the
// JSON parse, the shape of the whole, or the type of a field. The money in them is 5000, unlike a
// new player's 200, so a damaged record that was accepted anyway would show.
std::vector<Corrupt> CorruptValues() {
    const std::string key = engine::SaveCipherKey::Get();
    auto good = *engine::AES256Cipher::AES_encrypt(R"({"Money":5000})", key);
    auto raw = *engine::Base64::Decode(good, nullptr);
    // Changed in the raw bytes and encoded again, so the Base64 step still passes and the damage
    // is only met later.
    raw.back() ^= 0x21;
    // Cutting four characters removes one whole Base64 group: the text still decodes, but the
    // bytes no longer fill whole AES blocks. The last value is a JSON object with text where
    // numbers belong, in a player field and a stage field, so it is unreadable under either key.
    return {
        {"bad Base64", "%%%not-base64%%%"},
        {"bad padding", engine::Base64::Encode(raw)},
        {"cut short", good.substr(0, good.size() - 4)},
        {"wrong key",
         *engine::AES256Cipher::AES_encrypt(R"({"Money":5000})", "ffffffffffffffffffffffffffffffff")},
        {"not JSON", *engine::AES256Cipher::AES_encrypt("Money=5000", key)},
        {"JSON of the wrong shape", *engine::AES256Cipher::AES_encrypt(R"([5000])", key)},
        {"field of the wrong shape",
         *engine::AES256Cipher::AES_encrypt(R"({"Money":"5000","StageLv":"5"})", key)},
    };
}

TEST(SaveStore, UnreadablePlayerRecordIsKeptAsideAndTheStartCompletes) {
    for (const auto& c : CorruptValues()) {
        SaveFixture f;
        // Stored as it is, without the fixture's encoding, which would turn the damage into a
        // valid record.
        f.prefs().SetString("GameData", c.value);
        f.h.Start();
        ASSERT_TRUE(f.h.RunUntilInGame()) << c.name;
        EXPECT_TRUE(LogHas("Save value unreadable : GameData : ")) << c.name;
        // The backup must equal the damaged text exactly, so nothing of the original is lost when
        // the key is overwritten.
        EXPECT_EQ(f.prefs().GetString("GameData.bad"), c.value) << c.name;
        auto game = f.Stored("GameData");
        ASSERT_TRUE(game) << c.name;
        EXPECT_EQ((*game)["Money"], 200) << c.name;
        EXPECT_EQ((*game)["CurrentStageNo"], 1) << c.name;
        // An unreadable save is no first install: the variant is not asked for again.
        EXPECT_FALSE(engine::Log::Contains("First Install")) << c.name;
    }
}

TEST(SaveStore, UnreadableStageRecordIsKeptAsideAndReplacedByANewOne) {
    for (const auto& c : CorruptValues()) {
        SaveFixture f;
        // A readable player record with money unlike the default, to show that damage in a stage
        // record does not reset the player.
        f.PutJson("GameData", R"({"CurrentStageNo":1,"OpenStageList":[1],"Money":777})");
        f.prefs().SetString("StageData0", c.value);
        f.h.Start();
        ASSERT_TRUE(f.h.RunUntilInGame()) << c.name;
        EXPECT_TRUE(LogHas("Save value unreadable : StageData0 : ")) << c.name;
        EXPECT_EQ(f.prefs().GetString("StageData0.bad"), c.value) << c.name;
        auto stage = f.Stored("StageData0");
        ASSERT_TRUE(stage) << c.name;
        EXPECT_EQ((*stage)["StageLv"], 1) << c.name;
        EXPECT_EQ((*f.Stored("GameData"))["Money"], 777) << "the readable record is untouched: " << c.name;
    }
}

TEST(SaveStore, BackupsAreNeverOverwritten) {
    SaveFixture f;
    f.prefs().SetString("GameData.bad", "older damage");
    f.prefs().SetString("GameData", "new damage");
    ASSERT_TRUE(f.Load());
    EXPECT_EQ(f.prefs().GetString("GameData.bad"), "older damage");
    // With ".bad" taken, the new damage goes to the next free name and the older backup stays.
    EXPECT_EQ(f.prefs().GetString("GameData.bad2"), "new damage");

    // The same damage met again is not copied twice.
    SaveFixture g;
    // The backup already equals the damaged value, so no second copy is needed; the stage still
    // gets a new record.
    g.prefs().SetString("StageData0.bad", "same");
    g.prefs().SetString("StageData0", "same");
    ASSERT_TRUE(g.Load());
    EXPECT_FALSE(g.prefs().HasKey("StageData0.bad2"));
    EXPECT_TRUE(g.Stored("StageData0"));
}

TEST(SaveStore, BackupAndReplacementAreOneTransaction) {
    SaveFixture f;
    f.prefs().SetString("GameData", "damaged");
    // The two expected writes are the player record with its backup, then the stage record. Were
    // the backup a write of its own, the count would be 3, and a failure between the two could
    // leave one without the other.
    int before = f.prefs().writes();
    ASSERT_TRUE(f.Load());
    // GameData (+ its backup) in one write, then the new stage record.
    EXPECT_EQ(f.prefs().writes() - before, 2);
    EXPECT_EQ(f.prefs().GetString("GameData.bad"), "damaged");
}

// Paying into a spot changes the player record and the stage record: held in a write group,
// the store sees neither until the group ends, then both in a single transaction.
TEST(SaveStore, AWriteGroupStoresBothRecordsInOneTransaction) {
    SaveFixture f;
    ASSERT_TRUE(f.Load());
    // With no interval, the stage record is not held back by time, so only the group can delay it.
    f.save().SetSaveInterval(0);
    int moneyBefore = (*f.Stored("GameData"))["Money"];
    int writesBefore = f.prefs().writes();
    {
        // The braces matter: the group writes when it goes out of scope, and the checks after the
        // block rely on that.
        SaveWriteGroup outer(&f.save());
        f.save().SetMoney(moneyBefore - 30);
        {
            SaveWriteGroup inner(&f.save());  // a nested group writes nothing at its end
            f.save().SetRemainMoney(7, 20);
        }
        f.save().SetMoney(moneyBefore - 40);  // the latest value of a record is the one stored
        EXPECT_EQ(f.prefs().writes(), writesBefore) << "nothing reaches the store inside a group";
        // Memory already has the new amount, but the store must still show the old one.
        EXPECT_EQ((*f.Stored("GameData"))["Money"], moneyBefore);
    }
    EXPECT_EQ(f.prefs().writes() - writesBefore, 1);
    EXPECT_EQ((*f.Stored("GameData"))["Money"], moneyBefore - 40);
    EXPECT_EQ((*f.Stored("StageData0"))["PayToOpenNoList"], Json({7}));
    EXPECT_EQ((*f.Stored("StageData0"))["PayToOpenRemainMoneyList"], Json({20}));
    // Outside a group every change is written at once again.
    f.save().SetMoney(5);
    // One write for the group and one for this change.
    EXPECT_EQ(f.prefs().writes() - writesBefore, 2);
}

TEST(SaveStore, AStageNumberNoSaveCanHoldIsKeptAsideNotFollowed) {
    SaveFixture f;
    f.PutJson("GameData", R"({"CurrentStageNo":2000000000,"Money":4321,"OpenStageList":[1,-3,999999]})");
    // The encrypted text is kept before loading, because the load replaces it and the backup has
    // to match it exactly.
    std::string original = f.prefs().GetString("GameData");
    ASSERT_TRUE(f.Load());
    EXPECT_EQ(f.save().CurrentStageNo(), 1);
    // Only the impossible numbers are put right; the money of the same record carries over.
    EXPECT_EQ(f.save().Money(), 4321);
    EXPECT_EQ(f.prefs().GetString("GameData.bad"), original);
    // Neither -3 nor 999999 may create stage records, so only the one for stage 1 exists.
    EXPECT_EQ(f.save().StageDataCount(), 1);
}

// The interval runs from the last write that reached the store, not from the last attempt. With 5
// seconds and changes at 10, 11, 14.9 and 15, the first is stored, the next two are skipped, and
// the one at 15 is stored because exactly 5 seconds have passed. An interval of 0 or below stores
// every change.
TEST(SaveStore, UnforcedStageWritesKeepTheInterval) {
    struct Case {
        float interval;
        std::vector<double> changeTimes;  // a change of StageLv at each run time
        std::vector<bool> stored;         // whether that change reached the store
    } cases[] = {
        {-1, {10, 10, 10.5}, {true, true, true}},
        {0, {10, 10, 10.5}, {true, true, true}},
        {5, {10, 11}, {true, false}},
        {5, {10, 11, 14.9, 15}, {true, false, false, true}},
        {5, {10, 11, 16, 17}, {true, false, true, false}},
    };
    for (const auto& c : cases) {
        SaveFixture f;
        f.SetRunTime(0);
        ASSERT_TRUE(f.Load());  // stores the new stage record at run time 0
        f.save().SetSaveInterval(c.interval);
        f.SetRunTime(100);  // well after that first write
        // Gives the store a known write at run time 100, ten seconds before the first change of
        // the longest interval.
        f.save().SetStageLv(100);
        for (size_t i = 0; i < c.changeTimes.size(); ++i) {
            f.SetRunTime(100 + c.changeTimes[i]);
            // Differs for each change and from the 100 above, so a stored change cannot be
            // mistaken for a skipped one.
            int lv = static_cast<int>(i) + 2;
            int storedBefore = (*f.Stored("StageData0"))["StageLv"];
            f.save().SetStageLv(lv);
            int storedAfter = (*f.Stored("StageData0"))["StageLv"];
            EXPECT_EQ(storedAfter, c.stored[i] ? lv : storedBefore)
                << "interval " << c.interval << ", change " << i << " at " << c.changeTimes[i];
        }
    }
}

TEST(SaveStore, APauseOrATravelWritesTheSkippedChange) {
    SaveFixture f;
    f.h.Start();
    ASSERT_TRUE(f.h.RunUntilInGame());
    f.save().SetSaveInterval(5);
    f.SetRunTime(1000);
    f.save().SetStageLv(2);
    f.SetRunTime(1001);
    // One second after the last write, so this level stays in memory until the pause forces it
    // out.
    f.save().SetStageLv(3);
    EXPECT_EQ((*f.Stored("StageData0"))["StageLv"], 2);
    f.game().OnApplicationPause(true);
    EXPECT_EQ((*f.Stored("StageData0"))["StageLv"], 3);
    EXPECT_TRUE(engine::Log::Contains("Pause : True"));

    f.SetRunTime(1002);
    f.save().SetPort(true);
    EXPECT_EQ((*f.Stored("StageData0"))["Port"], false);
    // The stage being left is written despite the interval; after the move, stage writes go to
    // another record and the port change would be missed.
    f.game().Travel(2);
    EXPECT_EQ((*f.Stored("StageData0"))["Port"], true);
    EXPECT_EQ((*f.Stored("GameData"))["CurrentStageNo"], 2);
    EXPECT_EQ((*f.Stored("StageData1"))["InitLog"], true);
}

TEST(SaveStore, ResetDeletesEveryRecordButNoBackup) {
    SaveFixture f;
    ASSERT_TRUE(f.Load());
    // Put straight into the store, so the manager holds no such record in memory and the reset has
    // to find it by its key.
    f.PutJson("StageData7", R"({"StageLv":3})");  // a stage number beyond the templates
    f.prefs().SetString("GameData.bad", "kept");
    UserDataManager::ResetData();
    EXPECT_EQ(f.prefs().Keys(), std::vector<std::string>{"GameData.bad"});

    SaveFixture g;
    ASSERT_TRUE(g.Load());
    // Takes a stage number counted from 1: "StageData0" is deleted and the player record stays.
    UserDataManager::ResetGameData(1);
    EXPECT_EQ(g.prefs().Keys(), std::vector<std::string>{"GameData"});
}

}  // namespace
}  // namespace sakanova
