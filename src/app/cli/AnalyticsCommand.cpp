/*
 * Turns the command's arguments into a data folder, feeds the folder's two analytics files into
 * one AnalyticsSummary and prints its text. Bad arguments end with exit code 2, a missing folder
 * or a failed read with 1. The table goes to stdout after both files are through, so a failed run
 * prints no partial table.
 */
#include "app/cli/AnalyticsCommand.h"

#include <cstdio>
#include <filesystem>

#include "app/cli/AnalyticsSummary.h"
#include "app/cli/CliArgs.h"
#include "engine/resources/Paths.h"
#include "engine/services/FileAnalyticsService.h"

namespace sakanova::cli {

int RunAnalytics(int argc, char** argv) {
    CliArgs args;
    std::string error;
    if (!args.Parse(argc, argv, 2, {"--data-dir"}, {}, &error)) {
        std::fprintf(stderr, "sakanova-cli analytics: %s\n", error.c_str());
        return 2;
    }
    if (!args.Positionals().empty()) {
        std::fprintf(stderr, "sakanova-cli analytics: unexpected argument '%s'\n",
                     args.Positionals()[0].c_str());
        return 2;
    }
    std::filesystem::path dir = engine::Paths::FindDataDir(args.Get("--data-dir"));
    // The error_code overload does not throw, so a lookup that fails simply counts as not a
    // folder.
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        std::fprintf(stderr, "sakanova-cli analytics: %s is not a folder\n", dir.c_str());
        return 1;
    }
    AnalyticsSummary summary;
    // The older file first, so the steps come out in the order they ended.
    for (const char* name :
         {engine::FileAnalyticsService::kRotatedName, engine::FileAnalyticsService::kFileName})
        if (!summary.AddFile((dir / name).string(), &error)) {
            std::fprintf(stderr, "sakanova-cli analytics: %s\n", error.c_str());
            return 1;
        }
    std::printf("analytics of %s\n\n%s", dir.c_str(), summary.Text().c_str());
    return 0;
}

}  // namespace sakanova::cli
