// A station bought in play changes the walkable floor tile by tile; the same restaurant
// restored from a save with that station open builds its floor whole. Both must be the same
// floor, polygon for polygon, or figures would walk differently after a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nav/NavTestStage.h"
#include "engine/nav/NavWorld.h"
#include "game/core/GameManager.h"
#include "game/progress/ObjectInteraction.h"
#include "game/progress/PayToOpen.h"
#include "game/save/SaveTestSupport.h"
#include "game/stage/Stage.h"

namespace sakanova {
namespace {

constexpr int kStations[] = {1, 2, 3, 11, 12, 13, 21, 31};

std::string Record(int leftOut) {
    std::string list;
    for (int no : kStations)
        if (no != leftOut) list += (list.empty() ? "" : ", ") + std::to_string(no);
    return R"({"StageLv": 16, "OpenInteractionList": [)" + list + "]}";
}

// The first restaurant started from `record`, with `buy` bought in play when it is not 0.
std::vector<std::vector<float>> FloorOf(const std::string& record, int buy) {
    test::SaveFixture f;
    f.PutJson(UserDataManager::StageKey(0), record);
    EXPECT_TRUE(f.h.session->Start());
    EXPECT_TRUE(f.h.RunUntilInGame());
    Stage* stage = f.game().CurrentStage;
    if (!stage) return {};
    if (buy) {
        PayToOpen* spot = nullptr;
        for (const auto& ref : stage->payToOpenList)
            if (PayToOpen* s = ref.Get(); s && s->Interaction() && s->Interaction()->No() == buy) spot = s;
        EXPECT_NE(spot, nullptr) << "no spot sells station " << buy;
        if (!spot) return {};
        EXPECT_NE(dynamic_cast<ObjectInteraction*>(spot->Interaction()), nullptr)
            << "station " << buy << " brings no furniture: the fixture is wrong";
        f.save().SetOpenInteraction(buy);
        spot->PayMoney(0);
        f.h.RunFor(1.0f);
    }
    auto* world = stage->GetComponent<engine::NavWorld>();
    EXPECT_NE(world, nullptr);
    if (!world || !world->mesh()) return {};
    EXPECT_EQ(world->mesh()->PendingTiles(), 0);
    return engine::navtest::Polygons(*world->mesh());
}

class OpenedFloorMatchesRestore : public ::testing::TestWithParam<int> {};

TEST_P(OpenedFloorMatchesRestore, AStationBoughtInPlayGivesTheFloorARestoredSaveBuilds) {
    const int station = GetParam();
    std::vector<std::vector<float>> played = FloorOf(Record(station), station);
    std::vector<std::vector<float>> restored = FloorOf(Record(0), 0);
    ASSERT_FALSE(restored.empty());
    EXPECT_EQ(played.size(), restored.size()) << "polygons";
    EXPECT_EQ(played, restored);
    EXPECT_NE(FloorOf(Record(station), 0), restored)
        << "station " << station << " changes nothing on the floor";
}

INSTANTIATE_TEST_SUITE_P(Stations, OpenedFloorMatchesRestore, ::testing::Values(2, 12, 21, 31));

}  // namespace
}  // namespace sakanova
