// check-content names the food slot template that buffet piles and trays spawn from when it is
// missing or is not a food slot.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "support/CliRun.h"

namespace sakanova {
namespace {

namespace fs = std::filesystem;

// Spoils a temporary copy of the content folder in one of two ways per case, then runs the command
// line on that copy. Either the template file is deleted, or the main scene's FoodObject field is
// pointed elsewhere. The run must exit with a nonzero code and print each expected fragment on
// standard output.
TEST(CheckContentFoodSlot, AMissingOrWrongFoodSlotTemplateIsReported) {
    struct Case {
        const char* what;
        const char* mainSceneValue;  // nullptr: the main scene sets none
        bool removeTemplate;
        std::vector<std::string> expect;
    };
    const Case cases[] = {
        {"the game's own template is gone",
         nullptr,
         true,
         {"VariableManager field 'FoodObject' 'Prefab/FoodObject'", "no file Prefab/FoodObject.json"}},
        {"the main scene names a stool",
         "Prefab/Chair",
         false,
         {"Scene/Main.json: VariableManager field 'FoodObject' 'Prefab/Chair'",
          "carries no Sushibar_FoodObject"}},
        {"the main scene names nothing that exists",
         "Prefab/NoSuchSlot",
         false,
         {"VariableManager field 'FoodObject' 'Prefab/NoSuchSlot'", "NoSuchSlot"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        fs::path content = fs::path(dir.path) / "content";
        fs::copy(SAKANOVA_SOURCE_DIR "/content", content, fs::copy_options::recursive);
        if (c.removeTemplate) fs::remove(content / "Prefab/FoodObject.json");
        // A null value leaves the scene as copied, so the first case still reports the name
        // 'Prefab/FoodObject' although only the template file was removed.
        if (c.mainSceneValue) {
            fs::path main = content / "Scene/Main.json";
            nlohmann::json j = nlohmann::json::parse(std::ifstream(main));
            for (auto& o : j["objects"])
                for (auto& comp : o["components"])
                    if (comp["type"] == "VariableManager") comp["fields"]["FoodObject"] = c.mainSceneValue;
            // The temporary stream is destroyed at the end of this statement, which flushes and
            // closes the file before the command reads it.
            std::ofstream(main) << j.dump(2);
        }
        auto r = test::RunCli("check-content --content " + content.string());
        EXPECT_NE(r.code, 0) << r.out;
        for (const std::string& e : c.expect)
            EXPECT_NE(r.out.find(e), std::string::npos) << e << "\n" << r.out;
    }
}

}  // namespace
}  // namespace sakanova
