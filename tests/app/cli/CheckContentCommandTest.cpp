/*
 * Damages copies of the game's content and checks that check-content names every fault. A test
 * makes a ContentCopy, edits its files on disk, calls Check to run the tool on it, then searches
 * the output for the expected lines. The edits must come before Check, since the tool sees only
 * what is on disk at that moment. The tests that expect an exact number of problems rely on the
 * shipped content having none of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "support/CliRun.h"

namespace sakanova {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Throws on a missing or malformed file, which fails the test at once: the content being read is
// expected to be good.
json ReadJson(const fs::path& p) {
    std::ifstream in(p);
    return json::parse(in);
}
// The temporary stream closes at the end of the statement, so the whole file is on disk before the
// tool is run.
void WriteJson(const fs::path& p, const json& j) {
    std::ofstream(p) << j.dump(2);
}

// A copy of the shipped content to break.
struct ContentCopy {
    test::TempDir dir;
    fs::path content;
    // The source folder is only read from; all damage goes into the temporary folder. The macro is
    // a string literal and joins with "/content" at compile time.
    ContentCopy() {
        content = fs::path(dir.path) / "content";
        fs::copy(SAKANOVA_SOURCE_DIR "/content", content, fs::copy_options::recursive);
    }
    // Can be called again after further edits, as each call starts the tool anew.
    test::CliResult Check() const { return test::RunCli("check-content --content " + content.string()); }
};

// Runs on the shipped folder itself, not on a copy, since nothing is changed.
TEST(CheckContent, ShippedContentIsClean) {
    auto r = test::RunCli("check-content --content " SAKANOVA_SOURCE_DIR "/content");
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("all well"), std::string::npos) << r.out;
}

TEST(CheckContent, ABrokenReferenceInAStageIsReportedWithFileObjectAndField) {
    // Any game component with a reference field will do; the shipped ones change over time.
    std::string type, field;
    // Takes the first component with a field whose type starts with "ref<". Once `type` is set the
    // loop goes on but changes nothing.
    for (const std::string& name : engine::ComponentRegistry::Get().Names()) {
        if (name.rfind("Test", 0) == 0) continue;  // test-only components are not in the tool
        for (const auto& f : engine::ComponentRegistry::Get().Find(name)->fields)
            if (type.empty() && f.type.rfind("ref<", 0) == 0) {
                type = name;
                field = f.name;
            }
    }
    ContentCopy copy;
    fs::path stage = copy.content / "Stage/Stage01.json";
    json j = ReadJson(stage);
    // Neither 990 nor 999 may be the id of an object in the stage: the first would clash, and the
    // second would turn the dangling reference into a good one.
    json broken = {{"id", 990}, {"name", "Broken"}};
    std::vector<std::string> expect = {"Stage/Stage01.json", "object 'Broken' (id 990)"};
    // With no reference field in any component, the test falls back to an unknown field, so it
    // still checks that file and object are named.
    if (!type.empty()) {
        // The JSON library turns a list of pairs with text keys into an object and other lists
        // into arrays, so the outermost braces make an array of one component.
        broken["components"] = {{{"type", type}, {"fields", {{field, {{"ref", 999}}}}}}};
        expect.insert(expect.end(), {"field '" + field + "'", "dangling reference", "999"});
    } else {
        broken["components"] = {{{"type", "ShapeRenderer"}, {"fields", {{"colour", 1}}}}};
        expect.insert(expect.end(), {"unknown field 'colour'"});
    }
    j["objects"][0]["children"].push_back(broken);
    WriteJson(stage, j);
    auto r = copy.Check();
    EXPECT_EQ(r.code, 1) << r.out;
    for (const std::string& e : expect) EXPECT_NE(r.out.find(e), std::string::npos) << e << " in:\n" << r.out;
    // Exactly one problem: the broken object must not set off further reports.
    EXPECT_NE(r.out.find("check-content: 1 problem in"), std::string::npos) << r.out;
}

TEST(CheckContent, EveryPictureTheInterfaceShowsIsAPngItCanDraw) {
    ContentCopy copy;
    // Three pictures, each failing at a different stage: no file, no PNG signature, and a good
    // signature with a format that is not accepted.
    fs::remove(copy.content / "Texture/Worker/Fishing.png");
    std::ofstream(copy.content / "Texture/DishStack.png") << "not a picture";
    // A 16-bit picture: the signature and a header the desktop does not read.
    std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x10\x10\x06\0\0\0", 29);
    // The header above is built with its length, 29, because it contains zero bytes and a plain C
    // string would stop at the first of them.
    std::ofstream(copy.content / "Texture/Ship.png", std::ios::binary) << header << std::string(16, '\0');
    auto r = copy.Check();
    EXPECT_EQ(r.code, 1) << r.out;
    for (const char* e :
         {"Texture/Worker/Fishing.png: picture the interface shows is missing",
          "Texture/DishStack.png: picture the interface shows is not a PNG file",
          "Texture/Ship.png: picture the interface shows is not an 8-bit RGB or RGBA picture"})
        EXPECT_NE(r.out.find(e), std::string::npos) << e << " in:\n" << r.out;
    EXPECT_NE(r.out.find("check-content: 3 problems in"), std::string::npos) << r.out;
}

// The faults are spread over three files, two of them in one object, so the tool has to carry on
// after each.
TEST(CheckContent, EveryProblemOfEveryTemplateIsListed) {
    ContentCopy copy;
    fs::create_directories(copy.content / "Prefab");
    std::ofstream(copy.content / "Prefab/Typo.json") << R"({ "objects": [ { "name": "Lamp", "components": [
        { "type": "ShapeRenderer", "fields": { "shap": "Box" } }, { "type": "Lantern" } ] } ] })";
    // This file cannot be parsed at all, which must not hide the faults in the others.
    std::ofstream(copy.content / "Prefab/Syntax.json") << "{ \"objects\": [ }";
    json main = ReadJson(copy.content / "Scene/Main.json");
    // Relies on the first component of the first object being the one with stageList. If that
    // moved, the non-const lookup would quietly create the field in the wrong place.
    main["objects"][0]["components"][0]["fields"]["stageList"].push_back("Stage/Stage09");
    WriteJson(copy.content / "Scene/Main.json", main);
    auto r = copy.Check();
    EXPECT_EQ(r.code, 1);
    for (const char* e : {"Prefab/Typo.json: object 'Lamp', component ShapeRenderer: unknown field 'shap'",
                          "Prefab/Typo.json: object 'Lamp': unknown component type 'Lantern'",
                          "Prefab/Syntax.json: JSON syntax error at line 1", "Stage/Stage09", "stageList"})
        EXPECT_NE(r.out.find(e), std::string::npos) << e << " in:\n" << r.out;
}

// Fixing one slip at a time and running again is slow: one run names every bad row of every table.
TEST(CheckContent, EveryBadRowOfEveryTableIsListed) {
    ContentCopy copy;
    // Changes the first match only. The ASSERT makes a table that no longer has the text fail by
    // name, but it leaves just this lambda, so the test itself goes on.
    auto edit = [&](const char* table, const std::string& from, const std::string& to) {
        fs::path p = copy.content / "Table" / table;
        std::ifstream in(p, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from << " in " << table;
        text.replace(at, from.size(), to);
        std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
    };
    // Rows are counted with the heading as row 1, so Fish01 is row 2 and Fish03 is row 4. The
    // second edit reads the file again and so keeps the first.
    edit("Fish.csv", "Fish01,Sushi01,3,", "Fish01,Sushi1,3,");
    edit("Fish.csv", "Fish03,Sushi03,4,", "Fish03,Sushi03,four,");
    edit("Sushi.csv", "Sushi02,Sushi02,20,", "Sushi02,Sushi02,twenty,");
    fs::remove(copy.content / "Table/StageProgress02.csv");
    auto r = copy.Check();
    EXPECT_EQ(r.code, 1) << r.out;
    for (const char* e : {"Table/Fish.csv row 2 column SushiType : \"Sushi1\" is not a PickupObjectType name",
                          "Table/Fish.csv row 4 column CoolTime : \"four\" is not a number",
                          "Table/Sushi.csv row 3 column Price : \"twenty\" is not a whole number",
                          "Table/StageProgress02.csv is missing"})
        EXPECT_NE(r.out.find(e), std::string::npos) << e << " in:\n" << r.out;
}

// Exit code 2 means the tool could not start its check; 1 means it checked and found problems.
TEST(CheckContent, BadFlagsAndAMissingFolderAreRefused) {
    auto missing = test::RunCli("check-content --content /nonexistent/sakanova");
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.err.find("no content folder at /nonexistent/sakanova"), std::string::npos)
        << missing.err;
    // The misspelt flag must be refused: ignoring it would check some other folder than the one
    // meant.
    auto flag = test::RunCli("check-content --contnet x");
    EXPECT_EQ(flag.code, 2);
}

}  // namespace
}  // namespace sakanova

namespace sakanova {
namespace {

// A word the code shows that lost its English text, a scene text naming a word the table lacks,
// and a text the interface font cannot draw: each is its own line naming the word.
TEST(CheckContentWords, MissingWordsInEitherLanguageAndUndrawableTextsAreReported) {
    ContentCopy copy;
    fs::path table = copy.content / "Table/Language.csv";
    // Stays in memory across both edits and is written back once. The inner block closes the input
    // before that.
    std::string text;
    {
        std::ifstream in(table, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    auto replace = [&](const std::string& from, const std::string& to) {
        size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    // Both commas stay, so the row keeps its number of columns and only the English text becomes
    // empty.
    replace(",Stage {0},0", ",,0");  // the top bar's word, English gone
    // Only the Korean text changes; "Claim" stays, so the report is for KOR alone. The emoji is
    // the first character, hence byte 0 in the expected message.
    replace("\xeb\xb0\x9b\xea\xb8\xb0,0,Claim,0", "\xf0\x9f\x8d\xa3,0,Claim,0");  // a sushi emoji
    std::ofstream(table, std::ios::binary) << text;
    json stage = ReadJson(copy.content / "Stage/Stage01.json");
    // The table has no word 99999, so this one object must give two lines, one for each language.
    stage["objects"][0]["children"].push_back(
        {{"id", 991},
         {"name", "Sign"},
         {"components", {{{"type", "UILocalize"}, {"id", 992}, {"fields", {{"WordCode", 99999}}}}}}});
    WriteJson(copy.content / "Stage/Stage01.json", stage);

    auto r = copy.Check();
    EXPECT_EQ(r.code, 1);
    for (const char* e :
         {"word 10162 used by the game's code has no ENG text",
          "word 99999 used by Stage/Stage01.json: object 'Sign' has no KOR text",
          "word 99999 used by Stage/Stage01.json: object 'Sign' has no ENG text",
          "word 10153 KOR: a character at byte 0 is outside what the interface font can draw"})
        EXPECT_NE(r.out.find(e), std::string::npos) << e << " in:\n" << r.out;
}

}  // namespace
}  // namespace sakanova
