// One data folder, one game: a second game, or a tool that writes, is refused while a game
// runs on the folder; `save dump` only reads, so it works alongside; and it names every
// stored record the game itself would refuse.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/prefs/AES256Cipher.h"
#include "engine/prefs/DataDirLock.h"
#include "engine/prefs/SaveCipherKey.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "game/save/SaveCodec.h"
#include "support/CliRun.h"

namespace sakanova {
namespace {

using test::RunCli;
using test::SpawnCli;
using test::TempDir;

TEST(DataFolder, WhileAGameRunsASecondGameAndTheWritingToolsAreRefusedAndTheDumpReads) {
    TempDir dir;
    ASSERT_EQ(RunCli("play --frames 30 --data-dir " + dir.path).code, 0);
    dir.Write("record.json", R"({"Money":12345,"CurrentStageNo":1,"OpenStageList":[1]})");

    pid_t game = SpawnCli({"play", "--seconds", "3000", "--data-dir", dir.path});
    ASSERT_GT(game, 0);
    for (int i = 0; i < 200 && !engine::DataDirLock::HeldByOther(dir.path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(engine::DataDirLock::HeldByOther(dir.path)) << "the running game never took the folder";

    struct Case {
        std::string args;
        int code;
    } cases[] = {
        {"play --frames 1", 1},
        {"save set --key GameData --json " + dir.File("record.json"), 1},
        {"save check", 1},
        {"save dump", 0},
    };
    for (const auto& c : cases) {
        auto r = RunCli(c.args + " --data-dir " + dir.path);
        EXPECT_EQ(r.code, c.code) << c.args << ": " << r.err;
        if (c.code == 1) {
            EXPECT_NE(r.err.find("another game is running"), std::string::npos) << c.args << ": " << r.err;
        }
    }
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);

    // Free again once the game is gone, however it ended.
    auto set =
        RunCli("save set --key GameData --json " + dir.File("record.json") + " --data-dir " + dir.path);
    EXPECT_EQ(set.code, 0) << set.err;
}

TEST(DataFolder, TheDumpNamesEveryRecordTheGameWouldRefuse) {
    TempDir dir;
    ASSERT_EQ(RunCli("play --frames 30 --data-dir " + dir.path).code, 0);
    std::string key = engine::SaveCipherKey::Get(), error;
    struct Case {
        const char* name;
        std::string json;
        const char* says;
    } cases[] = {
        {"a field of the wrong shape", R"({"Money":100.0,"OpenStageList":[1]})", "Money"},
        {"nesting no record has", R"({"Money":)" + std::string(50000, '[') + std::string(50000, ']') + "}",
         "nested deeper"},
    };
    for (const auto& c : cases) {
        {
            auto store = engine::SqlitePrefsStore::Open(dir.File("prefs.sqlite3"), &error);
            ASSERT_TRUE(store) << error;
            auto stored = engine::AES256Cipher::AES_encrypt(c.json, key);
            ASSERT_TRUE(store->SetString("GameData", *stored));
        }
        auto r = RunCli("save dump --data-dir " + dir.path);
        EXPECT_EQ(r.code, 1) << c.name;
        EXPECT_NE(r.err.find("GameData"), std::string::npos) << c.name << ": " << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.name << ": " << r.err;
    }
    // The game starts on it, keeps the original aside, and afterwards the dump is clean.
    ASSERT_EQ(RunCli("play --frames 30 --data-dir " + dir.path).code, 0);
    auto r = RunCli("save dump --data-dir " + dir.path);
    EXPECT_EQ(r.code, 0) << r.err;
}

}  // namespace
}  // namespace sakanova
