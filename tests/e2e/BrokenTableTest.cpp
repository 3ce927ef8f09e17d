// The headless game refuses a broken balance table: it names the file, row and column and
// exits with a failure instead of playing on wrong numbers or waiting forever.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct CliRun {
    int exitCode = -1;
    std::string output;
};

// Runs the headless game on `content` and a fresh data folder.
CliRun Play(const fs::path& content, const fs::path& data) {
    CliRun r;
    std::string cmd = "SAKANOVA_CONTENT='" + content.string() + "' '" + SAKANOVA_CLI_PATH +
                      "' play --frames 900 --data-dir '" + data.string() + "' 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
    int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(BrokenTable, PlayExitsWithTheTableErrorInsteadOfStarting) {
    std::string pattern = (fs::temp_directory_path() / "sakanova-broken-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    fs::path root = pattern;
    fs::copy(SAKANOVA_SOURCE_DIR "/content", root / "content", fs::copy_options::recursive);

    CliRun good = Play(root / "content", root / "data1");
    EXPECT_EQ(good.exitCode, 0) << good.output;
    EXPECT_NE(good.output.find("gameStep : InGame"), std::string::npos) << good.output;

    {
        std::ofstream fish(root / "content/Table/Fish.csv", std::ios::binary | std::ios::trunc);
        fish << "\xEF\xBB\xBF"
                "FishType,SushiType,CoolTime\r\nFish01,Sushi01,3\r\nFish02,Sushi2,3.5\r\n";
    }
    CliRun broken = Play(root / "content", root / "data2");
    EXPECT_EQ(broken.exitCode, 1) << broken.output;
    EXPECT_NE(broken.output.find(
                  "Table/Fish.csv row 3 column SushiType : \"Sushi2\" is not a PickupObjectType name"),
              std::string::npos)
        << broken.output;
    EXPECT_EQ(broken.output.find("GameManager LoadComplete"), std::string::npos) << broken.output;
    fs::remove_all(root);
}

}  // namespace
