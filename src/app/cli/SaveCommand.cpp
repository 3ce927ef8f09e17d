/*
 * Reads and writes the encoded records of a save from the command line. A dump decodes stored
 * values into one JSON object on standard output and sends complaints to standard error; a set
 * goes the other way, testing the JSON against the record's class and encoding it before it
 * touches the data folder. Both resolve the cipher key before they look for the save. Exit code 2
 * stands for bad arguments, key or input, and 1 for trouble with the folder or the stored values.
 */
#include "app/cli/SaveCommand.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/cli/CliArgs.h"
#include "engine/prefs/DataDirLock.h"
#include "engine/prefs/SaveCipherKey.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/resources/Paths.h"
#include "game/save/SaveCodec.h"
#include "game/save/StageBuffetData.h"
#include "game/save/UserData.h"
#include "game/save/UserDataManager.h"

namespace sakanova::cli {

namespace {
using Json = nlohmann::ordered_json;

void Usage(std::FILE* to) {
    std::fprintf(to,
                 "usage: sakanova-cli save dump [--data-dir DIR] [--key NAME]\n"
                 "       sakanova-cli save set --key NAME --json FILE [--data-dir DIR]\n"
                 "       sakanova-cli save check [--data-dir DIR]\n");
}

// Hands the code back so that a caller can report and return in one statement.
int Fail(const char* cmd, const std::string& message, int code) {
    std::fprintf(stderr, "sakanova-cli save %s: %s\n", cmd, message.c_str());
    return code;
}

// Values kept aside by the game when they could not be read; they are expected not to decode.
bool IsBackupKey(const std::string& key) {
    // Matches the mark anywhere in the key, so text following it makes no difference.
    return key.find(".bad") != std::string::npos;
}

// "GameData", or "StageData" followed by a stage index the game can hold.
bool IsRecordKey(const std::string& key, bool* stage) {
    *stage = false;
    if (key == UserDataManager::kGameDataKey) return true;
    const std::string prefix = "StageData";
    // Leaves one to four characters after the prefix, which also keeps the number small enough for
    // std::stoi below.
    if (key.size() <= prefix.size() || key.size() > prefix.size() + 4 ||
        key.compare(0, prefix.size(), prefix))
        return false;
    for (size_t i = prefix.size(); i < key.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(key[i]))) return false;
    // A lone 0 passes, since only a longer number may not start with it.
    if (key.size() > prefix.size() + 1 && key[prefix.size()] == '0')
        return false;  // StageData01 is no key the game uses
    *stage = true;
    // The limit is exclusive. An index beyond it returns false with `stage` already set to true,
    // so callers must look at the result first.
    return std::stoi(key.substr(prefix.size())) < UserDataManager::kMaxStageNo;
}

// Fills `key` on success and `code` on failure, leaving the other untouched; the caller returns
// `code` as its exit code.
bool ResolveKey(const char* cmd, std::string* key, int* code) {
    std::string error;
    auto k = engine::SaveCipherKey::Resolve(&error);
    if (!k) {
        *code = Fail(cmd, error, 2);
        return false;
    }
    *key = *k;
    return true;
}

int Dump(int argc, char** argv) {
    CliArgs args;
    std::string error;
    if (!args.Parse(argc, argv, 3, {"--data-dir", "--key"}, {}, &error)) return Fail("dump", error, 2);
    if (!args.Positionals().empty())
        return Fail("dump", "unexpected argument '" + args.Positionals()[0] + "'", 2);
    std::string cipherKey;
    int code = 0;
    if (!ResolveKey("dump", &cipherKey, &code)) return code;

    std::string dir = engine::Paths::FindDataDir(args.Get("--data-dir"));
    std::string path = dir + "/prefs.sqlite3";
    std::error_code ec;
    // The overload with an error code does not throw, so a path that cannot be examined is
    // reported like a missing save.
    if (!std::filesystem::is_regular_file(path, ec))
        return Fail("dump", "no save in " + dir + " (" + path + " is missing)", 1);
    // A dump writes nothing, so it may read while a game runs and on a read-only folder.
    auto store = engine::SqlitePrefsStore::OpenReadOnly(path, &error);
    if (!store) return Fail("dump", error, 1);

    std::vector<std::string> keys;
    if (args.Has("--key")) {
        keys.push_back(args.Get("--key"));
        if (!store->HasKey(keys[0]))
            return Fail("dump", "no stored value under " + keys[0] + " in " + path, 1);
    } else {
        keys = store->Keys();
    }
    // An ordered object keeps the keys in the order in which the loop adds them.
    Json out = Json::object();
    int result = 0;
    for (const auto& key : keys) {
        std::string why;
        std::string stored = store->GetString(key);
        // This first decoding only needs valid JSON. A record key is then decoded again into its
        // class, which can fail or name damaged fields. Other keys, such as GameData.prev, skip
        // that second test.
        auto json = SaveCodec::DecodeJson(stored, cipherKey, &why);
        bool stage = false;
        if (json && IsRecordKey(key, &stage)) {
            // What the game itself would make of the record, field by field.
            std::string damaged;
            // The record object is a temporary that ends with this statement; only the verdict,
            // the reason and the damaged fields are kept.
            bool read =
                stage ? SaveCodec::Decode(stored, cipherKey, *std::make_unique<StageBuffetData>(), &why,
                                          &damaged)
                      : SaveCodec::Decode(stored, cipherKey, *std::make_unique<UserData>(), &why, &damaged);
            if (!read) {
                std::fprintf(stderr, "sakanova-cli save dump: %s: the game would refuse it: %s\n",
                             key.c_str(), why.c_str());
                result = 1;
            } else if (!damaged.empty()) {
                std::fprintf(stderr, "sakanova-cli save dump: %s: the game would refuse these fields: %s\n",
                             key.c_str(), damaged.c_str());
                result = 1;
            }
        }
        // A value the game would refuse is still printed, so it can be inspected; only the exit
        // code and the message tell of the problem.
        if (json) {
            out[key] = std::move(*json);
        } else if (IsBackupKey(key) && !args.Has("--key")) {
            std::fprintf(stderr, "sakanova-cli save dump: %s: a value kept aside, not readable (%s)\n",
                         key.c_str(), why.c_str());
        } else {
            std::fprintf(stderr, "sakanova-cli save dump: %s: cannot be read: %s\n", key.c_str(),
                         why.c_str());
            result = 1;
        }
    }
    // The replace handler puts a substitute character where a string holds invalid UTF-8; the
    // default handler would throw and lose the whole dump. The object is printed even when the
    // result is 1.
    std::printf("%s\n", out.dump(2, ' ', false, Json::error_handler_t::replace).c_str());
    return result;
}

int Set(int argc, char** argv) {
    CliArgs args;
    std::string error;
    if (!args.Parse(argc, argv, 3, {"--data-dir", "--key", "--json"}, {}, &error))
        return Fail("set", error, 2);
    if (!args.Positionals().empty())
        return Fail("set", "unexpected argument '" + args.Positionals()[0] + "'", 2);
    if (!args.Has("--key") || !args.Has("--json")) return Fail("set", "needs --key NAME and --json FILE", 2);
    std::string name = args.Get("--key");
    bool stage = false;
    // Rejects other names, including the .prev and .bad copies, and tells through `stage` which
    // class the JSON must fit.
    if (!IsRecordKey(name, &stage))
        return Fail("set",
                    "--key must be GameData or StageData<n> (n from 0 to " +
                        std::to_string(UserDataManager::kMaxStageNo - 1) + "), got '" + name + "'",
                    2);
    std::string cipherKey;
    int code = 0;
    if (!ResolveKey("set", &cipherKey, &code)) return code;

    std::string file = args.Get("--json");
    std::ifstream in(file, std::ios::binary);
    if (!in) return Fail("set", "cannot read " + file, 2);
    std::stringstream text;
    text << in.rdbuf();
    Json json;
    try {
        json = Json::parse(text.str());
    } catch (const nlohmann::json::exception& e) {
        return Fail("set", file + " is not JSON: " + e.what(), 2);
    }
    // Only a record the game can read back is stored.
    std::string why;
    // The object filled here is thrown away. What gets encoded below is the parsed JSON itself,
    // not a copy written back from the record.
    bool fits = stage ? StageBuffetData().FromJson(json, &why) : UserData().FromJson(json, &why);
    if (!fits) return Fail("set", file + " does not fit " + name + ": " + why, 2);
    auto value = SaveCodec::Encode(json, cipherKey, &why);
    if (!value) return Fail("set", why, 2);

    std::string dir = engine::Paths::FindDataDir(args.Get("--data-dir"));
    // The first step that may change anything on disk; a bad file, a wrong key name or a failed
    // encoding has already returned by now.
    if (!engine::Paths::EnsureWritableDir(dir, &error)) return Fail("set", error, 1);
    // A running game would overwrite the value within a second; it holds the folder.
    auto lock = engine::DataDirLock::Acquire(dir, &error);
    if (!lock) return Fail("set", error, 1);
    auto store = engine::SqlitePrefsStore::Open(dir + "/prefs.sqlite3", &error);
    if (!store) return Fail("set", error, 1);
    // The value replaced is kept under NAME.prev, in the same transaction.
    auto previous = store->Get(name);
    // The comparison is between encoded values. With nothing stored, or the same value, only the
    // record is written and an older .prev stays as it is. Otherwise .prev is overwritten, so it
    // holds one step back: storing B over A and then C over B leaves B there.
    bool ok = previous && *previous != *value ? store->SetMany({{name + ".prev", *previous}, {name, *value}})
                                              : store->SetString(name, *value);
    if (!ok) return Fail("set", "cannot write " + store->path() + ": " + store->lastError(), 1);
    std::string note =
        previous && *previous != *value ? " (the previous value is kept as " + name + ".prev)" : "";
    std::printf("stored %s in %s%s\n", name.c_str(), store->path().c_str(), note.c_str());
    return 0;
}
}  // namespace

// A missing subcommand is an error, with the usage on standard error and code 2; help that was
// asked for goes to standard output with code 0. The count is tested first because argv[2] may be
// read only when it exists.
int RunSave(int argc, char** argv) {
    if (argc < 3 || !std::strcmp(argv[2], "--help") || !std::strcmp(argv[2], "help")) {
        Usage(argc < 3 ? stderr : stdout);
        return argc < 3 ? 2 : 0;
    }
    if (!std::strcmp(argv[2], "dump")) return Dump(argc, argv);
    if (!std::strcmp(argv[2], "set")) return Set(argc, argv);
    if (!std::strcmp(argv[2], "check")) return RunSaveCheck(argc, argv);
    std::fprintf(stderr, "sakanova-cli save: unknown subcommand '%s'\n", argv[2]);
    Usage(stderr);
    return 2;
}

}  // namespace sakanova::cli
