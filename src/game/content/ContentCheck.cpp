/*
 * Collects named check functions in one shared map and runs them in turn against a content folder,
 * gathering their problem lines into one result.
 */
#include "game/content/ContentCheck.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/log/Log.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/time/WallClock.h"

namespace sakanova {

namespace {
std::map<std::string, ContentCheck::Fn>& Checks() {
    // Built on first use, because registrations run during static initialisation, in no fixed
    // order between .cpp files.
    static std::map<std::string, ContentCheck::Fn> checks;
    return checks;
}
}  // namespace

bool ContentCheck::Register(std::string name, Fn fn) {
    // A name already taken keeps its first function, and the second registration returns false.
    return Checks().emplace(std::move(name), std::move(fn)).second;
}

std::vector<std::string> ContentCheck::Names() {
    std::vector<std::string> out;
    for (const auto& [name, fn] : Checks()) out.push_back(name);
    return out;
}

ContentCheck::Result ContentCheck::RunAll(const std::string& contentDir) {
    engine::EngineConfig config;
    config.contentDir = contentDir;
    engine::Engine engine(config, std::make_unique<engine::MemoryPrefsStore>(),
                          std::make_unique<engine::FixedClock>());
    ContentCheckContext ctx{contentDir, engine, engine.templates()};
    Result result;
    for (const auto& [name, fn] : Checks()) {
        // The checks share one engine, so objects left in its scene are still there for the next
        // check.
        fn(ctx, result.problems);
        ++result.checksRun;
    }
    return result;
}

}  // namespace sakanova
