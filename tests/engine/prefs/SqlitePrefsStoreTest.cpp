#include "engine/prefs/SqlitePrefsStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <thread>

namespace sakanova::engine {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A fresh folder under the test temp dir, removed with everything in it afterwards.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = ::testing::TempDir() + "sakanova-prefs-XXXXXX";
        // mkdtemp writes the chosen name over the X characters, so it needs a writable,
        // null-terminated copy of the pattern.
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        if (!mkdtemp(buf.data())) ADD_FAILURE() << "mkdtemp failed for " << pattern;
        path = buf.data();
    }
    ~TempFolder() {
        std::error_code ec;
        // Deleting an entry needs write permission on the folder that holds it, so owner rights
        // are added to the contents before remove_all runs.
        for (auto& e : fs::recursive_directory_iterator(path, ec))
            fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path, ec);
    }
    std::string operator/(const std::string& name) const { return path + "/" + name; }
    std::string path;
};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(SqlitePrefsStore, EverythingWrittenIsThereAfterReopening) {
    TempFolder dir;
    const std::string path = dir / "prefs.sqlite3";
    // 1 << 20 is 1,048,576 bytes, more than the largest SQLite page (65,536), so this value has to
    // be stored across several pages.
    const std::string big(1 << 20, 'x');
    {
        // The inner scope destroys the store before the file is opened again, so the checks below
        // read what reached the file and not what one object still held in memory.
        std::string error;
        auto s = SqlitePrefsStore::Open(path, &error);
        ASSERT_TRUE(s) << error;
        EXPECT_TRUE(s->SetString("GameData", "first"));
        EXPECT_TRUE(s->SetString("GameData", "second"));  // overwrite
        EXPECT_TRUE(s->SetString("Empty", ""));
        EXPECT_TRUE(s->SetString("Korean", "초밥 가게"));
        EXPECT_TRUE(s->SetString("Big", big));
        EXPECT_TRUE(s->SetMany({{"StageData0", "a"}, {"StageData1", "b"}}));
        EXPECT_TRUE(s->SetString("Gone", "soon"));
        EXPECT_TRUE(s->DeleteKey("Gone"));
        EXPECT_FALSE(s->DeleteKey("Gone")) << "deleting a missing key reports that nothing was deleted";
    }
    std::string error;
    auto s = SqlitePrefsStore::Open(path, &error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->GetString("GameData"), "second");
    // Get keeps a stored empty value apart from a missing key: the first gives an empty string,
    // the second nullopt.
    EXPECT_EQ(s->Get("Empty"), std::optional<std::string>(""));
    EXPECT_TRUE(s->HasKey("Empty")) << "an empty value is still a stored key";
    EXPECT_EQ(s->GetString("Korean"), "초밥 가게");
    EXPECT_EQ(s->GetString("Big"), big);
    EXPECT_EQ(s->GetString("StageData1"), "b");
    EXPECT_FALSE(s->HasKey("Gone"));
    EXPECT_EQ(s->Get("Missing"), std::nullopt);
    EXPECT_EQ(s->GetString("Missing", "fallback"), "fallback");
    // ElementsAre also checks the order, so Keys must return the names sorted, without the deleted
    // "Gone" and with "GameData" just once despite its two writes.
    EXPECT_THAT(s->Keys(), ElementsAre("Big", "Empty", "GameData", "Korean", "StageData0", "StageData1"));
}

// A write handed to the writer thread: whatever the store is asked next sees it, and a store
// closed with a write in flight stores it first.
TEST(SqlitePrefsStore, AWriteInTheBackgroundIsSeenByEveryCallAfterItAndSurvivesClosing) {
    TempFolder dir;
    const std::string path = dir / "prefs.sqlite3";
    const std::string big(1 << 20, 'y');
    struct Next {
        const char* name;
        std::function<void(SqlitePrefsStore&)> check;
    };
    const std::vector<Next> nexts = {
        {"Get", [](SqlitePrefsStore& s) { EXPECT_EQ(s.GetString("StageData0"), "v1"); }},
        {"Keys",
         [](SqlitePrefsStore& s) { EXPECT_THAT(s.Keys(), ElementsAre("Big", "GameData", "StageData0")); }},
        {"SetString over it",
         [](SqlitePrefsStore& s) {
             EXPECT_TRUE(s.SetString("StageData0", "v2"));
             EXPECT_EQ(s.GetString("StageData0"), "v2");
         }},
        {"DeleteKey", [](SqlitePrefsStore& s) { EXPECT_TRUE(s.DeleteKey("StageData0")); }},
    };
    for (const Next& next : nexts) {
        SCOPED_TRACE(next.name);
        std::string error;
        auto s = SqlitePrefsStore::Open(path, &error);
        ASSERT_TRUE(s) << error;
        s->StartWrite({{"GameData", "g"}, {"StageData0", "v1"}, {"Big", big}});
        next.check(*s);
        EXPECT_TRUE(s->FinishWrite());
    }
    {
        std::string error;
        auto s = SqlitePrefsStore::Open(path, &error);
        ASSERT_TRUE(s) << error;
        s->StartWrite({{"Last", "closed while writing"}});
    }
    std::string error;
    auto s = SqlitePrefsStore::Open(path, &error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->GetString("Last"), "closed while writing");
    EXPECT_EQ(s->GetString("Big"), big);
}

// Another program holding the file's write lock: the background write fails whole, says why,
// and the next one stores once the lock is gone.
TEST(SqlitePrefsStore, ABackgroundWriteTheFileRefusesFailsWholeWithTheReason) {
    TempFolder dir;
    const std::string path = dir / "prefs.sqlite3";
    std::string error;
    auto s = SqlitePrefsStore::Open(path, &error);
    ASSERT_TRUE(s) << error;
    ASSERT_TRUE(s->SetString("GameData", "old"));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);
    s->StartWrite({{"GameData", "new"}, {"StageData0", "s"}});
    EXPECT_FALSE(s->FinishWrite());
    EXPECT_THAT(s->LastError(), HasSubstr("locked"));
    sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(s->GetString("GameData"), "old");
    EXPECT_FALSE(s->HasKey("StageData0")) << "nothing of the refused write is stored";
    s->StartWrite({{"GameData", "new"}});
    EXPECT_TRUE(s->FinishWrite());
    EXPECT_EQ(s->GetString("GameData"), "new");
}

// ---------------------------------------------------------------------------------------------
// Stores that cannot be opened

struct UnopenableCase {
    const char* what;
    const char* reason;  // what the message must say beyond SQLite's "unable to open"
    // Prepares the folder and returns the store path to try.
    std::function<std::string(const TempFolder&)> setUp;
};

TEST(SqlitePrefsStore, AnUnopenablePathGivesAnErrorNamingTheFileAndTheReason) {
    const UnopenableCase cases[] = {
        {"a folder where the file should be", "Is a directory",
         [](const TempFolder& d) {
             fs::create_directory(d / "prefs.sqlite3");
             return d / "prefs.sqlite3";
         }},
        {"a plain file where the folder should be", "Not a directory",
         [](const TempFolder& d) {
             std::ofstream(d / "blocker") << "x";
             return d / "blocker/prefs.sqlite3";
         }},
        {"a folder that cannot exist", "No such file or directory",
         [](const TempFolder&) { return std::string("/proc/sakanova-none/prefs.sqlite3"); }},
        {"a file that is not a store", "not a database",
         [](const TempFolder& d) {
             std::ofstream(d / "prefs.sqlite3") << std::string(8192, 'G') << "not a database at all";
             return d / "prefs.sqlite3";
         }},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        std::string path = c.setUp(dir);
        // Only the case with garbage content has a regular file at the path. For the others
        // `before` stays empty and the check for an untouched file is skipped.
        std::string before = fs::is_regular_file(path) ? ReadAll(path) : "";
        std::string error;
        auto s = SqlitePrefsStore::Open(path, &error);
        EXPECT_FALSE(s) << c.what;
        EXPECT_THAT(error, HasSubstr(path)) << c.what;
        EXPECT_THAT(error, HasSubstr(c.reason)) << c.what;
        // The reason is whatever follows the last ": ". A message that ends right there, such as
        // "x: ", has size 3 and colon 1, so 3 > 3 fails and the empty reason is caught.
        auto colon = error.rfind(": ");
        ASSERT_NE(colon, std::string::npos) << c.what << ": " << error;
        EXPECT_GT(error.size(), colon + 2) << c.what << ": no reason given: " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
        if (!before.empty()) {
            EXPECT_EQ(ReadAll(path), before) << c.what << ": a failed open must not touch the file";
        }
        std::printf("  [%s] %s\n", c.what, error.c_str());
    }
}

// Root may write anywhere, so the read-only case runs in a child that gives up root first.
TEST(SqlitePrefsStore, AReadOnlyFolderGivesAnErrorNamingTheFileAndTheReason) {
    TempFolder dir;
    // Read and execute stay on for everyone because mkdtemp makes the folder private to its owner.
    // Without them the child could not even enter it, and the refusal would not come from the
    // missing write permission.
    fs::permissions(dir.path, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const std::string path = dir / "prefs.sqlite3";
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(out[0]);
        // The group has to go first: once setuid has given up root, the process may no longer
        // change its group. Exit code 5 tells the parent that the test could not be set up.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(5);
        std::string error;
        auto s = SqlitePrefsStore::Open(path, &error);
        std::string msg = s ? std::string("OPENED") : error;
        ssize_t w = write(out[1], msg.data(), msg.size());
        (void)w;
        // _exit skips the destructors and exit handlers the child inherited, so it neither deletes
        // the parent's folder nor runs the rest of the test program.
        _exit(0);
    }
    // The parent must drop its own write end, or the read loop below would never see end of file
    // after the child exits.
    close(out[1]);
    std::string msg;
    char buf[512];
    // The pipe is drained before waitpid, so a child with a long message cannot block on a full
    // pipe while the parent waits for it to end.
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) msg.append(buf, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child could not give up root";
    EXPECT_NE(msg, "OPENED") << "a store was created in a read-only folder";
    EXPECT_THAT(msg, HasSubstr(path));
    EXPECT_THAT(msg, HasSubstr("Permission denied"));
    auto colon = msg.rfind(": ");
    ASSERT_NE(colon, std::string::npos) << msg;
    EXPECT_GT(msg.size(), colon + 2) << "no reason given: " << msg;
    std::printf("  [read-only folder] %s\n", msg.c_str());
}

// ---------------------------------------------------------------------------------------------
// A writer killed at a random moment

uint64_t Fnv1a(const std::string& s) {
    uint64_t h = 1469598103934665603ULL;
    // Unsigned bytes keep values above 0x7f from being sign-extended before the xor. The
    // multiplication wraps modulo 2^64, which is well defined for unsigned types.
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

// "<tag>|<payload>|<checksum of tag and payload>", the payload spanning several pages.
std::string MakeValue(const std::string& tag, uint64_t seed) {
    std::mt19937_64 gen(seed);
    // The first draw sets a length from 2000 to 31999. The same seed always gives the same
    // payload.
    size_t len = 2000 + gen() % 30000;
    std::string payload(len, '\0');
    // Only letters a to z are used, so the payload can never contain the '|' that separates the
    // parts.
    for (char& ch : payload) ch = static_cast<char>('a' + gen() % 26);
    std::string body = tag + "|" + payload;
    char sum[17];
    std::snprintf(sum, sizeof sum, "%016llx", static_cast<unsigned long long>(Fnv1a(body)));
    return body + "|" + sum;
}

// The tag of a whole value, or none when the value is damaged.
std::optional<std::string> CheckValue(const std::string& v) {
    auto last = v.rfind('|');
    auto first = v.find('|');
    // Needs two separators and exactly 16 characters after the last. For "3-7|abc|" plus 16
    // digits, first is 3, last is 7 and the size 24, so 24 - 7 - 1 = 16 passes. A value cut short
    // fails here or at the checksum.
    if (last == std::string::npos || first == last || v.size() - last - 1 != 16) return std::nullopt;
    std::string body = v.substr(0, last);
    char sum[17];
    std::snprintf(sum, sizeof sum, "%016llx", static_cast<unsigned long long>(Fnv1a(body)));
    if (v.compare(last + 1, 16, sum) != 0) return std::nullopt;
    return v.substr(0, first);
}

// Runs in the forked child and ends only by the parent's SIGKILL or by an _exit whose code names
// the step that failed: 3 for opening, 4 for writing, 6 for the ready signal.
[[noreturn]] void WriterChild(const std::string& path, int round, int readyFd) {
    std::string error;
    auto store = SqlitePrefsStore::Open(path, &error);
    if (!store) _exit(3);
    for (uint64_t it = 0;; ++it) {
        std::string tag = std::to_string(round) + "-" + std::to_string(it);
        // Rounds start 1000003 apart, so round 2, step 5 uses seed 2000011 and successive rounds
        // do not repeat each other's payloads.
        uint64_t seed = static_cast<uint64_t>(round) * 1000003ULL + it;
        bool ok;
        // Steps 3, 7, 11 and so on write the group; the other three of every four write a single
        // value.
        if (it % 4 == 3) {
            // Three values that belong together: all of one generation or none of it.
            ok = store->SetMany({{"g0", MakeValue(tag, seed)},
                                 {"g1", MakeValue(tag, seed + 1)},
                                 {"g2", MakeValue(tag, seed + 2)}});
        } else {
            // The 37 keys are reused, so later steps overwrite older values of other lengths: step
            // 40 writes k3 again. Kills therefore hit replacements as well as first inserts.
            ok = store->SetString("k" + std::to_string(it % 37), MakeValue(tag, seed));
        }
        if (!ok) _exit(4);
        // The byte goes out only after the first write has succeeded, so the parent's random delay
        // does not run out while the store is still being created.
        if (it == 0) {
            char c = 1;
            if (write(readyFd, &c, 1) != 1) _exit(6);
        }
    }
}

TEST(SqlitePrefsStore, AWriterKilledMidWriteNeverLeavesAHalfValueOrADamagedFile) {
    TempFolder dir;
    const std::string path = dir / "prefs.sqlite3";
    std::mt19937 delays(20270101);
    constexpr int kRounds = 20;
    // All rounds use the same path, so each new writer must first open whatever the previous kill
    // left behind.
    for (int round = 0; round < kRounds; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(ready[0]);
            WriterChild(path, round, ready[1]);
        }
        // With the parent's copy closed, the read below returns 0 if the child dies before
        // signalling, instead of hanging.
        close(ready[1]);
        char c = 0;
        ssize_t got = read(ready[0], &c, 1);  // the child has committed at least one write
        close(ready[0]);
        if (got == 1) std::this_thread::sleep_for(std::chrono::microseconds(delays() % 40000));
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // A child that stopped by itself was not killed mid-write. The round then proves nothing,
        // so it fails and shows the exit code.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "round " << round << ": the writer stopped by itself, exit code "
            << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }

    std::string error;
    auto s = SqlitePrefsStore::Open(path, &error);
    ASSERT_TRUE(s) << "the store no longer opens after the kills: " << error;
    int whole = 0;
    std::optional<std::string> groupTag;
    int groupCount = 0;
    for (const std::string& key : s->Keys()) {
        auto v = s->Get(key);
        ASSERT_TRUE(v) << key;
        auto tag = CheckValue(*v);
        ASSERT_TRUE(tag) << "value of " << key << " is damaged (" << v->size() << " bytes)";
        ++whole;
        // Keys starting with 'g' come only from SetMany. Tags such as "5-7", "5-7" and "5-3" would
        // mean that one call was stored in part.
        if (key[0] == 'g') {
            ++groupCount;
            if (!groupTag) groupTag = tag;
            EXPECT_EQ(*tag, *groupTag) << key << ": a group was stored in part";
        }
    }
    // Without this an empty store would pass the loop unchecked.
    EXPECT_GE(whole, 1);
    EXPECT_TRUE(groupCount == 0 || groupCount == 3) << groupCount << " of 3 grouped values stored";
    // Written after the loop because this plain text has no checksum and CheckValue would reject
    // it.
    EXPECT_TRUE(s->SetString("after", "still writable"));
    // Closes the store before a second connection inspects the file.
    s.reset();

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check;", -1, &st, nullptr), SQLITE_OK);
    std::vector<std::string> report;
    // SQLite's text pointer is valid only until the next step, so each row is copied into a
    // string. A sound file gives the single row "ok".
    while (sqlite3_step(st) == SQLITE_ROW)
        report.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    // The statement must be finalized first, since sqlite3_close refuses to close a connection
    // that still has one.
    sqlite3_finalize(st);
    sqlite3_close(db);
    EXPECT_THAT(report, ElementsAre("ok"));
}

}  // namespace
}  // namespace sakanova::engine
