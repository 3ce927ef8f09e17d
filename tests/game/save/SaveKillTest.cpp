#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/SaveCipherKey.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "game/save/SaveCodec.h"
#include "game/save/StageData.h"
#include "game/save/UserData.h"
#include "game/save/UserDataManager.h"

namespace sakanova {
namespace {

// The child: a game that changes its save as fast as it can until it is killed. Each
// finished change is reported as one byte on `progress`.
[[noreturn]] void WriteUntilKilled(const std::string& path, int progress, int round) {
    engine::Log::SetEchoToStderr(false);
    std::string error;
    auto store = engine::SqlitePrefsStore::Open(path, &error);
    if (!store) _exit(3);
    engine::Engine engine({}, std::move(store), std::make_unique<engine::FixedClock>());
    auto* save = UserDataManager::instance();
    save->Load([] {});
    for (int i = 0;; ++i) {
        save->SetMoney(round * 100000 + i);
        save->AddFood(50 + i % 7);
        save->SetRemainMoney(i % 13, i);
        save->AddSushibarCustomer(1 + i % 9, i);
        if (i % 3 == 0) save->RemoveFood(50 + i % 7);
        char one = 1;
        [[maybe_unused]] auto n = write(progress, &one, 1);
    }
}

TEST(SaveKill, EveryStoredValueDecodesAfterKillsAtRandomMoments) {
    auto dir = std::filesystem::temp_directory_path() / ("sakanova-kill-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "prefs.sqlite3").string();

    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    fcntl(fds[0], F_SETFL, O_NONBLOCK);
    fcntl(fds[1], F_SETFL, O_NONBLOCK);
    std::mt19937 rng(20270101);
    std::uniform_int_distribution<int> delayUs(0, 3000);
    long long changes = 0;
    int killed = 0;
    for (int round = 0; round < 200; ++round) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            WriteUntilKilled(path, fds[1], round);
        }
        // Most kills land while changes are being written: wait for the first one. Every
        // tenth lands anywhere from the start, while the store is opened or first created.
        if (round % 10 != 0) {
            pollfd p{fds[0], POLLIN, 0};
            ASSERT_EQ(poll(&p, 1, 20000), 1) << "the writer made no change within 20 s";
        }
        usleep(static_cast<useconds_t>(delayUs(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ++killed;
        ASSERT_FALSE(WIFEXITED(status)) << "the writer stopped by itself with code " << WEXITSTATUS(status);
        char buf[4096];
        ssize_t n;
        while ((n = read(fds[0], buf, sizeof buf)) > 0) changes += n;
    }
    close(fds[0]);
    close(fds[1]);
    EXPECT_EQ(killed, 200);
    // The kills must have landed among writes, not only before the first one.
    EXPECT_GE(changes, 180);

    std::string error;
    auto store = engine::SqlitePrefsStore::Open(path, &error);
    ASSERT_TRUE(store) << error;
    auto keys = store->Keys();
    EXPECT_EQ(keys, (std::vector<std::string>{"GameData", "StageData0"}));
    const std::string key = engine::SaveCipherKey::Get();
    for (const auto& k : keys) {
        std::string why;
        bool ok = k == "GameData"
                      ? SaveCodec::Decode(store->GetString(k), key, *std::make_unique<UserData>(), &why)
                      : SaveCodec::Decode(store->GetString(k), key, *std::make_unique<StageData>(), &why);
        EXPECT_TRUE(ok) << k << ": " << why;
    }
    store.reset();
    std::filesystem::remove_all(dir);
    RecordProperty("changes", std::to_string(changes));
}

}  // namespace
}  // namespace sakanova
