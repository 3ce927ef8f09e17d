// The self-playing boss follows the guide arrow on screen, as a player does: on the first
// restaurant's second step the script keeps him off the affordable bar spot, the arrow over the
// first fish sends him to take them, and an arrow at that spot sends him to pay it.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/autoplay/AutoplayBoss.h"
#include "game/autoplay/AutoplayView.h"
#include "game/core/GameManager.h"
#include "game/progress/PayToOpen.h"
#include "game/save/UserDataManager.h"
#include "game/stacks/ObjectStack.h"
#include "game/stacks/PickupObject.h"
#include "game/stacks/PickupObjectManager.h"
#include "game/stage/Stage.h"
#include "game/stations/FishingSeat.h"
#include "game/ui/UIGuideController.h"
#include "game/ui/UIIndicator.h"
#include "support/GameHarness.h"

namespace sakanova {
namespace {

class BossFollowsArrows : public ::testing::Test {
  protected:
    void SetUp() override {
        h.Start();
        ASSERT_TRUE(h.RunUntilInGame());
        h.RunSeconds(8);
        stage = GameManager::instance()->CurrentStage;
        auto* first = stage->GetTarget("FishingPlace_1")->gameObject()->GetComponent<PayToOpen>();
        UserDataManager::instance()->SetOpenInteraction(first->Interaction()->No());
        first->PayMoney(0);
        h.RunSeconds(3);  // the second step shows the bar's spot and points at the fishing seat
        ASSERT_EQ(stage->StageLv, 2);
        bar = stage->GetTarget("SushibarPay_1")->gameObject()->GetComponent<PayToOpen>();
        seat = stage->GetTarget("FishingSeat_1")->gameObject()->GetComponent<FishingSeat>();
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(seat, nullptr);
        ASSERT_LE(bar->m_remainPrice, UserDataManager::instance()->Money()) << "the bar spot is affordable";
    }
    AutoplayGoal GoalNow() {
        AutoplayBoss boss(1);
        boss.Steer(h.engine());
        return boss.Goal();
    }
    test::GameHarness h;
    Stage* stage = nullptr;
    PayToOpen* bar = nullptr;
    FishingSeat* seat = nullptr;
};

TEST_F(BossFollowsArrows, HeDoesWhatTheArrowOnScreenPointsAt) {
    UIGuideController* guide = UIGuideController::instance();
    // The step's catch-pile arrow waits hidden for the first fish: no arrow on screen, and the
    // bar spot waits for the script all the same.
    ASSERT_EQ(guide->CurrentArrow(), nullptr);
    EXPECT_FALSE(AutoplayView(stage).GuideArrow().shown);
    AutoplayGoal g = GoalNow();
    EXPECT_FALSE(g.kind == AutoplayGoalKind::PaySpot && g.spot == bar) << "the script has not got there";

    // Fish on the pile: the arrow shows over the top fish and he goes to take them.
    ObjectStack* pile = seat->ObjectStack();
    for (int i = 0; i < 2; ++i)
        pile->AddStack(PickupObjectManager::instance()->CreatePickupObject(PickupObjectType::Fish01), true);
    h.RunSeconds(1.0 / 60.0);
    ASSERT_NE(guide->CurrentArrow(), nullptr);
    EXPECT_EQ(guide->CurrentArrow()->Target(), pile->LastTransform());
    EXPECT_EQ(AutoplayView(stage).GuideArrow().pile, pile) << "found from the top item";
    g = GoalNow();
    EXPECT_EQ(g.kind, AutoplayGoalKind::TakeFish);
    EXPECT_EQ(g.pile, pile);

    // An arrow at the bar's spot, the newest on screen: he pays it.
    guide->GenerateUIGuideIndicator(bar->transform());
    EXPECT_EQ(AutoplayView(stage).GuideArrow().spot, bar);
    g = GoalNow();
    EXPECT_EQ(g.kind, AutoplayGoalKind::PaySpot);
    EXPECT_EQ(g.spot, bar);

    // And an arrow at the seat's mark: he sits there.
    guide->ReturnGuideIndicator(bar->transform());
    guide->ReturnGuideIndicator(pile->transform());
    guide->GenerateUIGuideIndicator(seat->GuideTargetTransform());
    EXPECT_EQ(AutoplayView(stage).GuideArrow().seat, seat);
}

}  // namespace
}  // namespace sakanova
