// check-content's stage and table checks, each on a copy of the shipped content with one
// deliberate slip: the exit code and the line that names the file and the object.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "support/CliRun.h"

namespace sakanova {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Each slip takes a fresh copy of the content, damages it through the text and JSON helpers here,
// and hands it to check-content, whose output must hold the listed fragments. ReplaceOnce edits
// tables and prefabs as plain text, while EditStage parses the first stage, changes one named
// object and writes the stage back. The helpers use fatal assertions, so a slip that no longer
// fits the shipped content stops its test before the command runs. The table of slips drives one
// parameterized test, with test names made from the descriptions.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
void WriteText(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// Replaces the one occurrence of `from` in the file; the test fails when it is not there once.
void ReplaceOnce(const fs::path& p, const std::string& from, const std::string& to) {
    // The file is written only after both checks pass; a failed ASSERT returns from here and
    // leaves it as it was.
    std::string text = ReadText(p);
    size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in " << p;
    // Starting at at + 1 rather than after the match also catches a second occurrence that
    // overlaps the first.
    ASSERT_EQ(text.find(from, at + 1), std::string::npos) << from << " twice in " << p;
    WriteText(p, text.replace(at, from.size(), to));
}

// The first object called `name` anywhere in a template.
json* FindObject(json& objects, const std::string& name) {
    // The search is depth first, and an object is tested before its children. The returned pointer
    // refers into the caller's JSON tree, so it is usable only while that tree lives and its
    // arrays are not resized.
    for (json& o : objects) {
        if (o.value("name", "") == name) return &o;
        if (o.contains("children"))
            if (json* c = FindObject(o["children"], name)) return c;
    }
    return nullptr;
}

void EditStage(const fs::path& content, const std::string& object, const std::function<void(json&)>& edit) {
    fs::path p = content / "Stage/Stage01.json";
    // The document must stay alive through the edit, because o points into it; the change reaches
    // the disk only with the WriteText at the end.
    json j = json::parse(ReadText(p));
    json* o = FindObject(j["objects"], object);
    ASSERT_NE(o, nullptr) << object;
    edit(*o);
    WriteText(p, j.dump(1));
}

// One deliberate fault: make receives the root of the copied content and may change several files
// under it.
struct Slip {
    const char* what;
    std::function<void(const fs::path& content)> make;
    std::vector<std::string> expect;  // fragments of the report
};

class CheckContentSlip : public ::testing::TestWithParam<Slip> {};

TEST_P(CheckContentSlip, IsReportedWithFileAndObjectAndTheExitCodeIsNotZero) {
    const Slip& slip = GetParam();
    test::TempDir dir;
    fs::path content = fs::path(dir.path) / "content";
    fs::copy(SAKANOVA_SOURCE_DIR "/content", content, fs::copy_options::recursive);
    // A fatal assertion inside a helper only leaves that helper. This wrapper turns it into the
    // end of the test, so the command is not run on content that lacks the intended slip.
    ASSERT_NO_FATAL_FAILURE(slip.make(content));
    auto r = test::RunCli("check-content --content " + content.string());
    EXPECT_EQ(r.code, 1) << r.out << r.err;
    for (const std::string& e : slip.expect)
        EXPECT_NE(r.out.find(e), std::string::npos) << e << " in:\n" << r.out;
}

const Slip kSlips[] = {
    {"a broken reference and a script key the stage cannot resolve",
     [](const fs::path& content) {
         // Reference 9999 is meant to match no object, which is the first problem. The table edit
         // below adds the second by sending step 7 to fishing place 9, hence the expected total of
         // 2 problems.
         fs::path stage2 = content / "Stage/Stage02.json";
         json j = json::parse(ReadText(stage2));
         j["objects"][0]["children"].push_back(
             {{"id", 9990},
              {"name", "LostChair"},
              {"components", {{{"type", "ChairSeat"}, {"fields", {{"m_dishStack", {{"ref", 9999}}}}}}}}});
         WriteText(stage2, j.dump(1));
         ReplaceOnce(content / "Table/StageProgress01.csv", "7,T_CameraMove,FishingPlace_2,",
                     "7,T_CameraMove,FishingPlace_9,");
     },
     {"Stage/Stage02.json: object 'LostChair' (id 9990), component ChairSeat", "field 'm_dishStack'", "9999",
      "Table/StageProgress01.csv step 7, T_CameraMove target 'FishingPlace_9': does not resolve in "
      "Stage/Stage01.json: "
      "no entry 9 in fishingDictionary",
      "check-content: 2 problems in"}},
    {"a spot numbered unlike its interaction",
     [](const fs::path& content) {
         // The override moves the spot to 22 while Counter_1 keeps 21, so the report must show
         // both numbers.
         EditStage(content, "Pay_Counter_1", [](json& o) { o["overrides"]["PayToOpen"]["m_no"] = 22; });
     },
     {"Stage/Stage01.json: object 'Pay_Counter_1' (id ",
      "pay-to-open spot number 22 differs from its interaction's number 21 (object 'Counter_1' (id "}},
    {"two fishing places filed under one level",
     [](const fs::path& content) {
         // Level 2 already belongs to FishingPlace_2, so the changed place collides with it.
         // Nothing is then filed for FishingPlace_3, and step 11 of the progress table fails to
         // resolve as a consequence.
         EditStage(content, "FishingPlace_3",
                   [](json& o) { o["components"][0]["fields"]["m_fishingUpgradePlaceLv"] = 2; });
     },
     {"Stage/Stage01.json: object 'Pay_FishingPlace_3' (id ", "Already contains fishing interaction : 2",
      "(first filed: object 'Pay_FishingPlace_2' (id ",
      "Table/StageProgress01.csv step 11, pay-to-open target 'FishingPlace_3': does not resolve"}},
    {"a fish without its row",
     [](const fs::path& content) {
         ReplaceOnce(content / "Table/Fish.csv", "Fish03,Sushi03,4,Flatfish\n", "");
     },
     {"Stage/Stage01.json: object 'FishingPlace_3' (id ", "fish Fish03 has no row in Table/Fish.csv"}},
    {"a dish without its row",
     [](const fs::path& content) {
         // FishingPlace_2 yields Fish02, whose dish is Sushi02, so a row missing from the dish
         // table is reported against the fishing place.
         ReplaceOnce(content / "Table/Sushi.csv", "Sushi02,Sushi02,20,3.5,2,Salmon nigiri\n", "");
     },
     {"object 'FishingPlace_2' (id ", "dish Sushi02 (made from Fish02) has no row in Table/Sushi.csv"}},
    {"a table row repeated",
     [](const fs::path& content) {
         // The second row has the same key but 9 in place of 4, so the key alone makes it a
         // duplicate.
         ReplaceOnce(content / "Table/Fish.csv", "Fish03,Sushi03,4,Flatfish\n",
                     "Fish03,Sushi03,4,Flatfish\nFish03,Sushi03,9,Flatfish again\n");
     },
     {"tables: Already contains Fish Table : Fish03"}},
    {"a farm field that grows in no time",
     [](const fs::path& content) {
         ReplaceOnce(content / "Prefab/FarmBranch.json", "\"m_growUpTime\": 12", "\"m_growUpTime\": 0");
     },
     {"Stage/Stage03.json: object 'Field' (id ", "m_growUpTime 0: the field's crops are ripe at once"}},
};

INSTANTIATE_TEST_SUITE_P(Stage, CheckContentSlip, ::testing::ValuesIn(kSlips),
                         [](const ::testing::TestParamInfo<Slip>& info) {
                             // GoogleTest does not accept spaces or punctuation in parameter
                             // names, so only letters and digits are kept: "a fish without its
                             // row" becomes "afishwithoutitsrow". Descriptions must still differ
                             // once stripped.
                             std::string n;
                             for (const char* c = info.param.what; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) n += *c;
                             return n;
                         });

}  // namespace
}  // namespace sakanova
