/*
 * Parses the flags, settles on a content folder, hands it to ContentCheck::RunAll and turns the
 * result into printed lines and an exit code. Exit 2 means the checks did not run, 1 that they
 * found problems and 0 that they found none.
 */
#include "app/cli/CheckContentCommand.h"

#include <cstdio>
#include <filesystem>

#include "app/cli/CliArgs.h"
#include "engine/log/Log.h"
#include "engine/resources/Paths.h"
#include "game/content/ContentCheck.h"

namespace sakanova::cli {

int RunCheckContent(int argc, char** argv) {
    CliArgs args;
    std::string error;
    if (!args.Parse(argc, argv, 2, {"--content"}, {}, &error)) {
        std::fprintf(stderr, "sakanova-cli check-content: %s\n", error.c_str());
        return 2;
    }
    if (!args.Positionals().empty()) {
        std::fprintf(stderr, "sakanova-cli check-content: unexpected argument '%s'\n",
                     args.Positionals()[0].c_str());
        return 2;
    }
    std::string dir = args.Has("--content") ? args.Get("--content") : engine::Paths::FindContentDir(argv[0]);
    std::error_code ec;
    // With the error_code overload a failed lookup comes back as false instead of an exception, so
    // it ends as exit 2 as well.
    if (!std::filesystem::is_directory(dir, ec)) {
        std::fprintf(stderr, "sakanova-cli check-content: no content folder at %s\n", dir.c_str());
        return 2;
    }
    // Checks may build managers that log; only the problems are the report.
    engine::Log::SetEchoToStderr(false);
    ContentCheck::Result result = ContentCheck::RunAll(dir);
    // Problems go to stdout and usage errors to stderr, so a script can capture the report alone.
    for (const std::string& p : result.problems) std::printf("%s\n", p.c_str());
    if (!result.problems.empty()) {
        std::printf("check-content: %zu problem%s in %s\n", result.problems.size(),
                    result.problems.size() == 1 ? "" : "s", dir.c_str());
        return 1;
    }
    std::printf("check-content: %d checks, all well (%s)\n", result.checksRun, dir.c_str());
    return 0;
}

}  // namespace sakanova::cli
