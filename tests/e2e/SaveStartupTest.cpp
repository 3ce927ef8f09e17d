// The save seen from outside: the headless game started on a data folder, then the stored
// values read back with the save tools and the openssl command line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/prefs/SaveCipherKey.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "support/CliRun.h"

namespace sakanova {
namespace {

using test::RunCli;
using test::TempDir;
using Json = nlohmann::ordered_json;

// Parses with exceptions off: output that is not JSON comes back as a discarded value instead of
// throwing. A failed dump is recorded as a failure, but the calling test still goes on.
Json Dump(const TempDir& dir) {
    auto r = RunCli("save dump --data-dir " + dir.path);
    EXPECT_EQ(r.code, 0) << r.err;
    return Json::parse(r.out, nullptr, false);
}

// Both runs share one folder, so what the first leaves behind is what changes the second. The
// check for "OnGameStart" shows that the second run got as far as logging, so the absent "First
// Install" is not just an empty log.
TEST(SaveStartup, ASecondStartOnTheSameFolderIsNoFirstInstall) {
    TempDir dir;
    auto first = RunCli("play --frames 30 --data-dir " + dir.path);
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_NE(first.out.find("First Install"), std::string::npos);
    auto second = RunCli("play --frames 30 --data-dir " + dir.path);
    ASSERT_EQ(second.code, 0) << second.err;
    EXPECT_NE(second.out.find("OnGameStart"), std::string::npos);
    EXPECT_EQ(second.out.find("First Install"), std::string::npos);
}

TEST(SaveStartup, RemoteVariantBIsStoredAtTheFirstStart) {
    TempDir dir;
    // Has to be in the folder before the process is launched, as the variant is expected at the
    // very first start.
    dir.Write("remote_config.json", R"({"ABTest":"B"})");
    auto r = RunCli("play --seconds 3 --data-dir " + dir.path);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("AB Type : B\n"), std::string::npos) << r.out;
    EXPECT_EQ(Dump(dir)["GameData"]["ABTest"], 2);
}

TEST(SaveStartup, FirstStartStoresTheNewPlayerAndItsFirstStage) {
    TempDir dir;
    // One frame is enough to store the new player, yet too short for the stage to come into play,
    // so InitLog is still true below.
    ASSERT_EQ(RunCli("play --frames 1 --data-dir " + dir.path).code, 0);
    Json d = Dump(dir);
    EXPECT_EQ(d["GameData"]["Money"], 200);
    EXPECT_EQ(d["GameData"]["CurrentStageNo"], 1);
    EXPECT_EQ(d["GameData"]["OpenStageList"], Json({1}));
    EXPECT_EQ(d["StageData0"]["InitLog"], true);

    // Once the stage is in play its first "Start" events are sent and the flag is cleared.
    auto r = RunCli("play --seconds 12 --data-dir " + dir.path);
    ASSERT_NE(r.out.find("gameStep : InGame"), std::string::npos) << r.out;
    EXPECT_EQ(Dump(dir)["StageData0"]["InitLog"], false);
}

// Two digits per byte, high half first: 0xA7 gives "a7". The loop takes bytes as unsigned char
// because a negative char would index outside the digit table.
std::string Hex(const std::string& bytes) {
    static const char* d = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += d[c >> 4];
        out += d[c & 15];
    }
    return out;
}

// Encrypts each dumped record again with openssl and compares the text with the stored one. The
// dump must therefore match byte for byte: ordered_json keeps the keys in the order they were
// read, while plain json would sort them and change the cipher text.
TEST(SaveStartup, EveryStoredValueIsWhatOpensslMakesOfTheRecord) {
    TempDir dir;
    ASSERT_EQ(RunCli("play --seconds 12 --data-dir " + dir.path).code, 0);
    Json d = Dump(dir);
    std::string error;
    auto store = engine::SqlitePrefsStore::Open(dir.File("prefs.sqlite3"), &error);
    ASSERT_TRUE(store) << error;
    // An ASSERT, since a loop over an empty store would pass without comparing anything.
    ASSERT_EQ(store->Keys().size(), 2u);
    for (const auto& key : store->Keys()) {
        dir.Write("plain.json", d[key].dump());
        std::string cmd = "openssl enc -aes-256-cbc -K " + Hex(engine::SaveCipherKey::Get()) +
                          " -iv 00000000000000000000000000000000 -base64 -A -in " + dir.File("plain.json");
        std::string out;
        FILE* p = popen(cmd.c_str(), "r");
        ASSERT_NE(p, nullptr);
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        // The pipe is read to its end first, so openssl cannot block on a full one. A status of 0
        // means it exited normally with code 0.
        ASSERT_EQ(pclose(p), 0);
        while (!out.empty() && out.back() == '\n') out.pop_back();
        EXPECT_EQ(store->GetString(key), out) << key;
    }
}

TEST(SaveStartup, AnUnusableSaveKeyStopsTheStartWithAMessage) {
    TempDir dir;
    auto r = RunCli("play --frames 1 --data-dir " + dir.path, "SAKANOVA_SAVE_KEY=too-short");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("SAKANOVA_SAVE_KEY must be exactly 32 ASCII characters"), std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("too-short"), std::string::npos) << "the key is never printed";
    // The key is refused before a store file is created.
    EXPECT_FALSE(std::filesystem::exists(dir.File("prefs.sqlite3")));

    // Another valid key reads none of the saves written with the first: that is a save of
    // another key, not a new player, so the game refuses to start and changes nothing.
    ASSERT_EQ(RunCli("play --frames 1 --data-dir " + dir.path).code, 0);
    // Taken with the right key before the refused runs, as the reference for the comparison at the
    // end.
    auto before = RunCli("save dump --data-dir " + dir.path);
    ASSERT_EQ(before.code, 0) << before.err;
    // Both playing and checking must refuse. This key passes the length check, so the refusal
    // comes from the save that is already there.
    for (const char* command : {"play --frames 1", "save check"}) {
        auto other = RunCli(std::string(command) + " --data-dir " + dir.path,
                            "SAKANOVA_SAVE_KEY=ffffffffffffffffffffffffffffffff");
        EXPECT_EQ(other.code, 1) << command << ": " << other.err;
        EXPECT_NE(other.err.find("SAKANOVA_SAVE_KEY"), std::string::npos) << command << ": " << other.err;
    }
    auto after = RunCli("save dump --data-dir " + dir.path);
    EXPECT_EQ(after.code, 0) << after.err;
    EXPECT_EQ(after.out, before.out) << "nothing stored was changed or moved aside";
}

}  // namespace
}  // namespace sakanova
