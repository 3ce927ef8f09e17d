// sakanova-cli: the headless game for tests, benchmarks and save maintenance.
#include <cstdio>
#include <cstring>

#include "app/cli/AnalyticsCommand.h"
#include "app/cli/BenchCommand.h"
#include "app/cli/CheckContentCommand.h"
#include "app/cli/NotifyDueCommand.h"
#include "app/cli/PlayCommand.h"
#include "app/cli/SaveCommand.h"

namespace {
// The caller picks the stream. The text is itself the format string of fprintf, so a percent sign
// added to it must be written twice.
void Usage(std::FILE* to) {
    std::fprintf(
        to,
        "usage: sakanova-cli <command> [flags]\n"
        "  play [--frames N | --seconds S | --minutes M] [--autoplay] [--stage N] [--data-dir DIR] [--seed "
        "N] "
        "[--video-fill FILL] [--report FILE]\n"
        "       [--chart FILE.svg] [--away-hours H]\n"
        "       [--start-time YYYY-MM-DDTHH:MM:SS]\n"
        "      runs the game headless at 60 frames per game second and prints its log; --autoplay lets\n"
        "      the boss play by himself; --stage starts a new save in restaurant N as a fresh arrival;\n"
        "      --video-fill always|never|RATE (default never, or $SAKANOVA_VIDEO_FILL) says how often a\n"
        "      rewarded video is there to watch; on a terminal a progress line shows on standard error;\n"
        "      --chart draws money, earned and spent over the game minutes, with the script steps and\n"
        "      travels marked\n"
        "  save dump [--data-dir DIR] [--key NAME]\n"
        "      prints each stored save record decrypted, as one JSON object by key\n"
        "  save set --key NAME --json FILE [--data-dir DIR]\n"
        "      encrypts the record in FILE and stores it under NAME (GameData, StageData<n>)\n"
        "  check-content [--content DIR]\n"
        "      loads every template and table of the content folder and lists what does not resolve\n"
        "  bench [--frames N] [--figures N] [--stage N] [--report FILE] [--chart FILE.svg]\n"
        "      runs the fully built first restaurant (or restaurant N) and reports the cost of a frame,\n"
        "      start-up and saves; --chart draws the figures table\n"
        "  analytics [--data-dir DIR]\n"
        "      sums up the analytics file: events by name, retention days, play time, minutes per step\n"
        "  notify-due [--data-dir DIR] [--now YYYY-MM-DDTHH:MM:SS]\n"
        "      delivers the reminders that came due after the game quit (for a user timer)\n");
}
}  // namespace

// Picks the command by its first argument and hands over argc and argv whole, so a command finds
// its own arguments from argv[2] on. What the command returns becomes the exit code.
int main(int argc, char** argv) {
    // The count is tested first because argv[1] is null when no argument was given, and strcmp
    // must not see that. Only the first argument is looked at here: `play --help` goes on to
    // RunPlay.
    if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "help")) {
        // Help that was asked for goes to standard output with code 0; a missing command prints
        // the same text to standard error with code 2.
        Usage(argc < 2 ? stderr : stdout);
        return argc < 2 ? 2 : 0;
    }
    // Names must match exactly, including case. A new command needs a line here as well as an
    // entry in Usage.
    if (!std::strcmp(argv[1], "play")) return sakanova::cli::RunPlay(argc, argv);
    if (!std::strcmp(argv[1], "check-content")) return sakanova::cli::RunCheckContent(argc, argv);
    // The action, such as `dump` or `set`, is still in argv[2] for RunSave to read.
    if (!std::strcmp(argv[1], "save")) return sakanova::cli::RunSave(argc, argv);
    if (!std::strcmp(argv[1], "bench")) return sakanova::cli::RunBench(argc, argv);
    if (!std::strcmp(argv[1], "analytics")) return sakanova::cli::RunAnalytics(argc, argv);
    if (!std::strcmp(argv[1], "notify-due")) return sakanova::cli::RunNotifyDue(argc, argv);
    // An unknown command ends with 2, the same code as a missing one.
    std::fprintf(stderr, "sakanova-cli: unknown command '%s' (try sakanova-cli help)\n", argv[1]);
    return 2;
}
