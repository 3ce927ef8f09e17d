/*
 * Exercises save set and save dump through the command line, with the game itself run for one
 * frame as a second reader and writer of the same data folder. The first test follows a record
 * from a JSON file into the store, through the game and out again. The second checks that refused
 * arguments leave no database behind. The last damages a stored value directly and follows it
 * through dump, a game start and a second dump. In these tests exit code 2 goes with a refused
 * command line and 1 with data that is absent or unreadable.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/prefs/SqlitePrefsStore.h"
#include "support/CliRun.h"

namespace sakanova {
namespace {

using test::RunCli;
using test::TempDir;
using Json = nlohmann::ordered_json;

TEST(SaveCommand, SetStoresARecordThatDumpAndTheGameReadBack) {
    TempDir dir;
    dir.Write("game.json", R"({"CurrentStageNo":1,"Money":98765,"OpenStageList":[1,2]})");
    auto set = RunCli("save set --key GameData --json " + dir.File("game.json") + " --data-dir " + dir.path);
    ASSERT_EQ(set.code, 0) << set.err;
    auto dump = RunCli("save dump --key GameData --data-dir " + dir.path);
    ASSERT_EQ(dump.code, 0) << dump.err;
    EXPECT_EQ(Json::parse(dump.out)["GameData"]["Money"], 98765);

    // The game takes it as the player's record: no first install, both open stages created.
    auto play = RunCli("play --frames 1 --data-dir " + dir.path);
    // The record opens stages 1 and 2, while their stored keys count from zero, so StageData0 and
    // StageData1 must appear after one frame.
    EXPECT_EQ(play.out.find("First Install"), std::string::npos);
    Json all = Json::parse(RunCli("save dump --data-dir " + dir.path).out);
    EXPECT_EQ(all["GameData"]["Money"], 98765);
    EXPECT_TRUE(all.contains("StageData0"));
    EXPECT_TRUE(all.contains("StageData1"));

    // Setting again keeps the value it replaces.
    dir.Write("game2.json", R"({"Money":1})");
    ASSERT_EQ(
        RunCli("save set --key GameData --json " + dir.File("game2.json") + " --data-dir " + dir.path).code,
        0);
    // The whole store is dumped this time, because the replaced record sits under its own key,
    // GameData.prev.
    all = Json::parse(RunCli("save dump --data-dir " + dir.path).out);
    EXPECT_EQ(all["GameData"]["Money"], 1);
    EXPECT_EQ(all["GameData.prev"]["Money"], 98765);
}

TEST(SaveCommand, BadValuesAreRefusedWithAMessageAndStoreNothing) {
    TempDir dir;
    // Four inputs that separate the stages of checking: one that fits, one cut off in mid-object,
    // one that is valid JSON with a string where a number belongs, and one whose top level is an
    // array.
    dir.Write("ok.json", R"({"StageLv":2})");
    dir.Write("broken.json", R"({"StageLv":)");
    dir.Write("shape.json", R"({"StageLv":"two"})");
    dir.Write("list.json", R"([1,2])");
    struct Case {
        std::string args;
        const char* message;
    } cases[] = {
        {"save set --key StageData0", "needs --key NAME and --json FILE"},
        {"save set --key Stage0 --json " + dir.File("ok.json"), "--key must be GameData or StageData<n>"},
        {"save set --key StageData01 --json " + dir.File("ok.json"),
         "--key must be GameData or StageData<n>"},
        {"save set --key StageData0 --json " + dir.File("missing.json"), "cannot read"},
        {"save set --key StageData0 --json " + dir.File("broken.json"), "is not JSON"},
        {"save set --key StageData0 --json " + dir.File("shape.json"), "does not fit StageData0: StageLv"},
        {"save set --key GameData --json " + dir.File("list.json"),
         "does not fit GameData: not a JSON object"},
        {"save dump --frames 3", "unknown flag --frames"},
        {"save wipe", "unknown subcommand 'wipe'"},
    };
    // The cases share one folder, so the check after the loop covers them together: if one of them
    // had created the database, it would still be there.
    for (const auto& c : cases) {
        auto r = RunCli(c.args + " --data-dir " + dir.path);
        EXPECT_EQ(r.code, 2) << c.args;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << " -> " << r.err;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("prefs.sqlite3")));
}

TEST(SaveCommand, DumpNamesWhatItCannotRead) {
    TempDir dir;
    auto none = RunCli("save dump --data-dir " + dir.path);
    EXPECT_EQ(none.code, 1);
    EXPECT_NE(none.err.find("no save in"), std::string::npos) << none.err;

    // One frame of play creates the database and the StageData0 record that is overwritten next.
    ASSERT_EQ(RunCli("play --frames 1 --data-dir " + dir.path).code, 0);
    {
        // The inner scope ends the store variable's life before the next command opens the same
        // database.
        std::string error;
        auto store = engine::SqlitePrefsStore::Open(dir.File("prefs.sqlite3"), &error);
        ASSERT_TRUE(store) << error;
        // Seven letters and two padding signs make nine characters, which is not a multiple of
        // four, so this cannot be padded Base64.
        store->SetString("StageData0", "garbage==");
    }
    auto r = RunCli("save dump --data-dir " + dir.path);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("StageData0: cannot be read: not Base64"), std::string::npos) << r.err;
    // The dump reports failure yet still prints valid JSON with the readable records, leaving out
    // the damaged one.
    Json d = Json::parse(r.out);
    EXPECT_TRUE(d.contains("GameData"));
    EXPECT_FALSE(d.contains("StageData0"));

    auto missing = RunCli("save dump --key StageData5 --data-dir " + dir.path);
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("no stored value under StageData5"), std::string::npos) << missing.err;

    // The next start keeps the damaged value aside; the dump then reads clean.
    ASSERT_EQ(RunCli("play --frames 1 --data-dir " + dir.path).code, 0);
    // The value set aside is mentioned on standard error only and no longer makes the dump fail.
    auto after = RunCli("save dump --data-dir " + dir.path);
    EXPECT_EQ(after.code, 0) << after.err;
    EXPECT_NE(after.err.find("StageData0.bad: a value kept aside"), std::string::npos) << after.err;
}

}  // namespace
}  // namespace sakanova
