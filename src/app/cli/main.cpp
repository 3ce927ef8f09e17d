// sakanova-cli: the headless game for tests, benchmarks and save maintenance.
#include <cstdio>
#include <cstring>

#include "app/cli/BenchCommand.h"
#include "app/cli/CheckContentCommand.h"
#include "app/cli/PlayCommand.h"
#include "app/cli/SaveCommand.h"

namespace {
void Usage(std::FILE* to) {
    std::fprintf(
        to,
        "usage: sakanova-cli <command> [flags]\n"
        "  play [--frames N | --seconds S | --minutes M] [--autoplay] [--stage N] [--data-dir DIR] [--seed "
        "N] "
        "[--video-fill FILL] [--report FILE]\n"
        "      runs the game headless at 60 frames per game second and prints its log; --autoplay lets\n"
        "      the boss play by himself; --stage starts a new save in restaurant N as a fresh arrival;\n"
        "      --video-fill always|never|RATE (default never, or $SAKANOVA_VIDEO_FILL) says how often a\n"
        "      rewarded video is there to watch\n"
        "  save dump [--data-dir DIR] [--key NAME]\n"
        "      prints each stored save record decrypted, as one JSON object by key\n"
        "  save set --key NAME --json FILE [--data-dir DIR]\n"
        "      encrypts the record in FILE and stores it under NAME (GameData, StageData<n>)\n"
        "  check-content [--content DIR]\n"
        "      loads every template and table of the content folder and lists what does not resolve\n"
        "  bench [--frames N] [--figures N] [--report FILE]\n"
        "      runs the fully built first restaurant and reports the cost of a frame, start-up and saves\n");
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "help")) {
        Usage(argc < 2 ? stderr : stdout);
        return argc < 2 ? 2 : 0;
    }
    if (!std::strcmp(argv[1], "play")) return sakanova::cli::RunPlay(argc, argv);
    if (!std::strcmp(argv[1], "check-content")) return sakanova::cli::RunCheckContent(argc, argv);
    if (!std::strcmp(argv[1], "save")) return sakanova::cli::RunSave(argc, argv);
    if (!std::strcmp(argv[1], "bench")) return sakanova::cli::RunBench(argc, argv);
    std::fprintf(stderr, "sakanova-cli: unknown command '%s' (try sakanova-cli help)\n", argv[1]);
    return 2;
}
