// A content folder that is not whole stops the headless game before it plays, naming the
// file: a missing table, a missing script table of a stage in the stage list, a table that is
// a pipe (which would hang the start), a template path that leaves the content folder. A long damaged cell is
// named by its start only.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "support/CliRun.h"

namespace sakanova {
namespace {

namespace fs = std::filesystem;
using test::RunCli;
using test::TempDir;

// Every damaged copy goes through both `play` and `check-content`, which must each fail and give
// the same piece of text.
TEST(DamagedContent, AContentFolderThatIsNotWholeStopsTheStartNamingTheFile) {
    struct Case {
        const char* name;
        // Gets the root of the case's own copy of the content folder.
        std::function<void(const fs::path&)> damage;
        std::string says;
    } cases[] = {
        {"no fish table", [](const fs::path& c) { fs::remove(c / "Table/Fish.csv"); }, "Table/Fish.csv"},
        {"no script table of stage 2", [](const fs::path& c) { fs::remove(c / "Table/StageProgress02.csv"); },
         "Table/StageProgress02.csv"},
        {"a fish table that is a pipe",
         [](const fs::path& c) {
             // The table has to go first: mkfifo fails on a path that already exists.
             fs::remove(c / "Table/Fish.csv");
             mkfifo((c / "Table/Fish.csv").c_str(), 0644);
         },
         "Table/Fish.csv"},
        {"a stage template outside the content folder",
         [](const fs::path& c) {
             // A real template is put beside the content folder, so the path leads to an existing
             // file and only the rule about leaving the folder can refuse it.
             fs::copy(c / "Stage/Stage02.json", c.parent_path() / "Stage02.json");
             std::ifstream in(c / "Scene/Main.json");
             std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
             // 15 is the length of the name with its two quotes. If the scene no longer held that
             // name, find would return npos and replace would throw.
             text.replace(text.find("\"Stage/Stage02\""), 15, "\"../Stage02\"");
             std::ofstream(c / "Scene/Main.json", std::ios::trunc) << text;
         },
         "'../Stage02' leaves the content folder"},
        {"a megabyte cell",
         [](const fs::path& c) {
             std::ofstream fish(c / "Table/Fish.csv", std::ios::binary | std::ios::trunc);
             // The literal is split after the byte order mark because the F of FishType is a hex
             // digit and would be read as part of the \xBF escape. The cell is 1048576 sevens and
             // an x, which keeps it from being a number.
             fish << "\xEF\xBB\xBF"
                     "FishType,SushiType,CoolTime\r\nFish01,Sushi01,"
                  << std::string(1 << 20, '7') << "x\r\n";
         },
         "bytes)"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        fs::path content = fs::path(dir.path) / "content";
        fs::copy(SAKANOVA_SOURCE_DIR "/content", content, fs::copy_options::recursive);
        c.damage(content);
        auto r = RunCli("play --frames 600 --data-dir " + dir.File("data"),
                        "SAKANOVA_CONTENT=" + content.string());
        EXPECT_EQ(r.code, 1) << c.name << ": " << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.name << ": " << r.err;
        // A cell of over a million bytes quoted even once would pass this limit, while ordinary
        // start-up output has ample room.
        EXPECT_LT(r.err.size() + r.out.size(), 200000u) << c.name << ": the long cell is not quoted whole";
        auto check = RunCli("check-content", "SAKANOVA_CONTENT=" + content.string());
        EXPECT_NE(check.code, 0) << c.name;
        // The text may come on either stream, so both are searched together.
        EXPECT_NE((check.out + check.err).find(c.says), std::string::npos)
            << c.name << ": " << check.out << check.err;
    }
}

// The first two cases expect code 2 for arguments that cannot work. /dev/full can be opened but
// refuses every write for lack of space, so that failure shows only when the report is written,
// and the code is 1.
TEST(CommandLine, BadPlaceForTheReportOrAnEmptyFolderIsRefusedBeforeTheRun) {
    TempDir dir;
    struct Case {
        std::string args;
        int code;
        const char* says;
    } cases[] = {
        {"play --frames 10 --data-dir ''", 2, "--data-dir needs a value"},
        {"play --frames 10 --data-dir " + dir.File("d") + " --report " + dir.File("no/such/folder/r.json"), 2,
         "cannot write the report"},
        {"play --frames 10 --data-dir " + dir.File("d") + " --report /dev/full", 1,
         "cannot write the report"},
    };
    for (const auto& c : cases) {
        auto r = RunCli(c.args);
        EXPECT_EQ(r.code, c.code) << c.args << ": " << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
    }
}

}  // namespace
}  // namespace sakanova
