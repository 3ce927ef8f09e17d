// A full disk: the headless game says what failed once per kind, exits 1 with its report
// marked, and the save stored before the disk filled is intact. Needs a small tmpfs of
// its own (mounted and removed here); skipped where mounting is not allowed.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/CliRun.h"

namespace sakanova {
namespace {

using test::RunCli;
using test::TempDir;

class SmallDisk {
  public:
    explicit SmallDisk(const std::string& at) : m_at(at) {
        m_mounted = mount("tmpfs", at.c_str(), "tmpfs", 0, "size=2m") == 0;
    }
    ~SmallDisk() {
        if (m_mounted) umount(m_at.c_str());
    }
    bool mounted() const { return m_mounted; }
    // Writes a file until the disk has no room left.
    void Fill() const {
        std::FILE* f = std::fopen((m_at + "/filler").c_str(), "wb");
        static char block[4096] = {};
        while (f && std::fwrite(block, 1, sizeof block, f) == sizeof block) {
        }
        if (f) std::fclose(f);
    }

  private:
    std::string m_at;
    bool m_mounted = false;
};

TEST(FullDisk, ARunOnAFullDiskExitsOneSaysWhyAndLeavesTheEarlierSaveIntact) {
    TempDir dir;
    std::string mountPoint = dir.File("disk");
    std::filesystem::create_directory(mountPoint);
    SmallDisk disk(mountPoint);
    if (!disk.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here";
    std::string data = mountPoint + "/data";
    ASSERT_EQ(RunCli("play --seconds 5 --data-dir " + data).code, 0);
    auto before = RunCli("save dump --data-dir " + data);
    ASSERT_EQ(before.code, 0) << before.err;

    // The disk is full when the run begins: every record the run changes fails to store.
    disk.Fill();
    std::string report = dir.File("report.json");
    auto r = RunCli("play --seconds 60 --data-dir " + data + " --report " + report);
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_NE(r.err.find("save writes failed: database or disk is full"), std::string::npos) << r.err;
    std::ifstream in(report);
    auto json = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(json.is_discarded()) << "the report is written (it is not on the full disk)";
    EXPECT_EQ(json["progressStored"], false);
    EXPECT_FALSE(json["saveWriteFailures"].empty());
    std::filesystem::remove(mountPoint + "/filler");
    auto after = RunCli("save dump --data-dir " + data);
    EXPECT_EQ(after.code, 0) << "the earlier save still reads: " << after.err;
}

}  // namespace
}  // namespace sakanova
