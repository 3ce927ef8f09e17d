/*
 * Takes the data folder's lock, reads the stored schedule, shows the reminders whose time has come
 * and writes the schedule back with those marked. A missing folder or a lock held elsewhere ends
 * in exit 0, since there is nothing to do here. Exit 1 means that reading, showing or writing back
 * failed, and exit 2 that the arguments were refused.
 */
#include "app/cli/NotifyDueCommand.h"

#include <cstdio>
#include <filesystem>

#include "app/cli/CliArgs.h"
#include "app/notify/DesktopNotifier.h"
#include "engine/prefs/DataDirLock.h"
#include "engine/resources/Paths.h"
#include "engine/services/NotificationSchedule.h"
#include "engine/time/WallClock.h"

namespace sakanova::cli {

int RunNotifyDue(int argc, char** argv) {
    CliArgs args;
    std::string error;
    if (!args.Parse(argc, argv, 2, {"--data-dir", "--now"}, {}, &error)) {
        std::fprintf(stderr, "sakanova-cli notify-due: %s\n", error.c_str());
        return 2;
    }
    if (!args.Positionals().empty()) {
        std::fprintf(stderr, "sakanova-cli notify-due: unexpected argument '%s'\n",
                     args.Positionals()[0].c_str());
        return 2;
    }
    int64_t now = engine::SystemClock().NowLocalMs();
    if (args.Has("--now") && !args.GetLocalTime("--now", &now, &error)) {
        std::fprintf(stderr, "sakanova-cli notify-due: %s\n", error.c_str());
        return 2;
    }
    std::string dir = engine::Paths::FindDataDir(args.Get("--data-dir"));
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        std::printf("notify-due : no data folder %s, nothing to deliver\n", dir.c_str());
        return 0;
    }
    // Held while the schedule is read and written back, so a game starting meanwhile waits
    // its turn; a game that is running delivers its own reminders.
    auto lock = engine::DataDirLock::Acquire(dir, &error);
    if (!lock) {
        std::printf("notify-due : the game is running on %s and delivers its own reminders\n", dir.c_str());
        return 0;
    }
    std::vector<engine::Notification> list;
    // Returning before any Write keeps an unreadable schedule from being replaced by an empty
    // list.
    if (!engine::NotificationSchedule::Read(dir, &list, &error)) {
        std::fprintf(stderr, "sakanova-cli notify-due: %s; the file is left as it is\n", error.c_str());
        return 1;
    }
    int delivered = 0, failed = 0;
    for (engine::Notification& n : list) {
        // A reminder due exactly now is delivered, as only a later fireMs is skipped.
        if (n.delivered || n.fireMs > now) continue;
        std::string why;
        if (!app::DesktopNotifier::Show(n, &why)) {
            // A failed reminder stays unmarked, so the next run tries it again, and the loop goes
            // on to the others.
            ++failed;
            std::fprintf(stderr, "sakanova-cli notify-due: %s not delivered: %s\n", n.intentData.c_str(),
                         why.c_str());
            continue;
        }
        // n refers into list, so this mark is what Write stores below.
        n.delivered = true;
        ++delivered;
        std::printf("notify-due : delivered %s on %s: %s\n", n.intentData.c_str(), n.channel.c_str(),
                    n.text.c_str());
    }
    // With nothing delivered the list is unchanged and the file is not rewritten.
    if (delivered > 0 && !engine::NotificationSchedule::Write(dir, list, &error)) {
        // Shown but not marked: the next run would show them again, so say so.
        std::fprintf(stderr, "sakanova-cli notify-due: %s; delivered reminders may be shown again\n",
                     error.c_str());
        return 1;
    }
    int coming = 0;
    // A failed reminder is past its time and so does not count as still to come.
    for (const engine::Notification& n : list) coming += !n.delivered && n.fireMs > now;
    std::printf("notify-due : %d delivered, %d failed, %d still to come\n", delivered, failed, coming);
    return failed > 0 ? 1 : 0;
}

}  // namespace sakanova::cli
