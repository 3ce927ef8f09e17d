// The game refuses to start on a broken template: it prints the one-line message naming the
// file, the object and the field, and exits with a failure instead of running half-built.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "support/CliRun.h"

namespace sakanova {
namespace {

namespace fs = std::filesystem;

// Each case parses one template, changes a single value and writes the file back, so it is still
// valid JSON and only the checks on its meaning can refuse it.
TEST(BrokenTemplate, PlayRefusesToStartAndNamesTheFault) {
    struct Case {
        const char* what;
        const char* file;
        // Edits the parsed template in place. The paths go by index, so objects[1] of the main
        // scene has to stay 'VariableManager' for the expected message to match.
        std::function<void(nlohmann::json&)> breakIt;
        std::vector<std::string> expect;
    } cases[] = {
        {"wrong value in the main scene",
         "Scene/Main.json",
         [](nlohmann::json& j) { j["objects"][1]["components"][0]["fields"]["EatTime"] = "slow"; },
         {"Scene/Main.json", "object 'VariableManager'", "field 'EatTime'"}},
        {"unknown field in a stage",
         "Stage/Stage01.json",
         [](nlohmann::json& j) { j["objects"][0]["components"][0]["fields"]["buffet"] = true; },
         {"Stage/Stage01.json", "object 'Stage01'", "unknown field 'buffet'"}},
        {"stage list naming a missing stage",
         "Scene/Main.json",
         [](nlohmann::json& j) { j["objects"][0]["components"][0]["fields"]["stageList"][1] = "Stage/Nope"; },
         {"Stage/Nope"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        fs::path content = fs::path(dir.path) / "content";
        // A new copy for each case keeps one fault from hiding the next and leaves the source tree
        // unchanged.
        fs::copy(SAKANOVA_SOURCE_DIR "/content", content, fs::copy_options::recursive);
        nlohmann::json j;
        {
            // Read in a block of its own, so the file is closed before it is rewritten below.
            std::ifstream in(content / c.file);
            j = nlohmann::json::parse(in);
        }
        c.breakIt(j);
        // The temporary stream closes at the end of this statement, so the whole file is on disk
        // before the game starts.
        std::ofstream(content / c.file) << j.dump(2);
        auto r = test::RunCli("play --frames 60 --data-dir " + dir.path + "/data",
                              "SAKANOVA_CONTENT=" + content.string());
        EXPECT_EQ(r.code, 1) << r.out << r.err;
        for (const std::string& e : c.expect)
            EXPECT_NE(r.err.find(e), std::string::npos) << e << " in: " << r.err;
        EXPECT_EQ(r.out.find("GameManager Initialize"), std::string::npos) << "the game must not start";
    }
}

}  // namespace
}  // namespace sakanova
