// `sakanova-cli save check`: starts the game on a data folder as a restart does and, the
// moment the restaurant stands, compares it with the stored records it was built from.
#include <cstdio>
#include <memory>

#include "app/cli/CliArgs.h"
#include "app/cli/SaveCommand.h"
#include "engine/log/Log.h"
#include "engine/time/WallClock.h"
#include "game/session/GameSession.h"
#include "game/session/SaveConsistency.h"

namespace sakanova::cli {

// Exits with 2 for bad arguments, 1 when the game does not start or the restaurant differs from
// its save, and 0 when they match.
int RunSaveCheck(int argc, char** argv) {
    CliArgs args;
    std::string error;
    auto fail = [](const std::string& message, int code) {
        std::fprintf(stderr, "sakanova-cli save check: %s\n", message.c_str());
        return code;
    };
    if (!args.Parse(argc, argv, 3, {"--data-dir"}, {}, &error)) return fail(error, 2);
    if (!args.Positionals().empty()) return fail("unexpected argument '" + args.Positionals()[0] + "'", 2);

    engine::Log::SetEchoToStderr(false);
    SessionOptions options;
    options.exePath = argv[0];
    options.dataDir = args.Get("--data-dir");
    auto session = GameSession::Open(std::move(options), &error);
    if (!session) return fail(error, 1);
    if (!session->Start(&error)) return fail(error, 1);
    // At most 7200 frames of 1/60 s, so 120 game seconds. The loop stops at the first moment in
    // play, because further frames could move the restaurant away from the records it is compared
    // with.
    for (int frame = 0; frame < 60 * 120 && !session->InGame(); ++frame) {
        session->Frame(1.0f / 60.0f);
        // Asked after each frame, so a failed start ends at once with its own reason instead of
        // running on to the general message below.
        if (session->StartFailed(&error)) return fail(error, 1);
    }
    if (!session->InGame()) return fail("the game never came into play", 1);
    // The differences go to standard output, one per line, and their count goes to standard error.
    std::vector<std::string> differences = SaveConsistency::CheckStored(session->engine().prefs());
    for (const std::string& d : differences) std::printf("%s\n", d.c_str());
    if (!differences.empty())
        return fail(std::to_string(differences.size()) + " differences between the restaurant and its save",
                    1);
    std::printf("the restaurant built from the save matches it\n");
    return 0;
}

}  // namespace sakanova::cli
