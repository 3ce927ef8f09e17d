// A restart seen from outside: the headless game plays ten game minutes on a data folder and
// stops; a new process on the same folder builds the restaurant from the save, which must
// match the stored records the moment it stands, and plays ten more minutes from there.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/CliRun.h"

namespace sakanova {
namespace {

using test::RunCli;
using test::TempDir;
using Json = nlohmann::ordered_json;

// The self-playing boss when this build has it, else the boss standing still.
std::string PlayFlags(const TempDir& dir, int gameSeconds) {
    static const bool autoplay = RunCli("play --autoplay --frames 1 --data-dir " + dir.path).code == 0;
    return autoplay ? "play --autoplay --minutes " + std::to_string(gameSeconds / 60.0)
                    : "play --seconds " + std::to_string(gameSeconds);
}

Json Dump(const TempDir& dir) {
    auto r = RunCli("save dump --data-dir " + dir.path);
    EXPECT_EQ(r.code, 0) << r.err;
    return Json::parse(r.out, nullptr, false);
}

TEST(SaveRoundTrip, TenMinutesStopRestartTheRestaurantMatchesItsSaveAndPlaysOn) {
    TempDir dir;
    auto first = RunCli(PlayFlags(dir, 600) + " --data-dir " + dir.path);
    ASSERT_EQ(first.code, 0) << first.err;
    ASSERT_NE(first.out.find("gameStep : InGame"), std::string::npos);
    Json before = Dump(dir);
    ASSERT_TRUE(before.contains("StageData0")) << before.dump();

    auto check = RunCli("save check --data-dir " + dir.path);
    EXPECT_EQ(check.code, 0) << check.out << check.err;
    EXPECT_NE(check.out.find("matches"), std::string::npos) << check.out;

    auto second = RunCli(PlayFlags(dir, 600) + " --data-dir " + dir.path);
    ASSERT_EQ(second.code, 0) << second.err;
    EXPECT_NE(second.out.find("gameStep : InGame"), std::string::npos);
    Json after = Dump(dir);
    EXPECT_GE(after["StageData0"]["StageLv"].get<int>(), before["StageData0"]["StageLv"].get<int>())
        << "the second run went on from the step the first one saved";
    for (const Json& no : before["StageData0"]["OpenInteractionList"])
        EXPECT_NE(std::find(after["StageData0"]["OpenInteractionList"].begin(),
                            after["StageData0"]["OpenInteractionList"].end(), no),
                  after["StageData0"]["OpenInteractionList"].end())
            << "interaction " << no << " stays open after the restart";
    auto recheck = RunCli("save check --data-dir " + dir.path);
    EXPECT_EQ(recheck.code, 0) << recheck.out << recheck.err;
}

}  // namespace
}  // namespace sakanova
