// The table check of check-content: every balance table and the language table load, each
// bad row of every table named, and no table repeats a key (the game keeps the first row and logs the rest,
// which hides a slip).
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/content/ContentCheck.h"
#include "game/data/DataManager.h"

namespace sakanova {

namespace {

constexpr const char* kMarker = "check-content : tables";

void CheckTables(ContentCheckContext& ctx, std::vector<std::string>& problems) {
    (void)ctx;
    engine::Log::Write(kMarker);
    DataManager* data = DataManager::instance();
    data->LoadLanguageData();
    bool loaded = false;
    data->Load([&] { loaded = true; });
    if (!loaded) {
        if (data->LoadErrors().empty()) problems.push_back("the tables did not load");
        problems.insert(problems.end(), data->LoadErrors().begin(), data->LoadErrors().end());
        return;
    }
    // The repeated keys were logged while the lookups were built; they follow the marker.
    std::vector<std::string> lines = engine::Log::Lines();
    size_t from = lines.size();
    while (from > 0 && lines[from - 1] != kMarker) --from;
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].rfind("Already contains", 0) == 0) problems.push_back("tables: " + lines[i]);
}

}  // namespace

SAKANOVA_REGISTER_CONTENT_CHECK("tables", CheckTables)

}  // namespace sakanova
