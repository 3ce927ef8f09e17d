// What floats over the first restaurant in play: a fresh game shows the first spot's price and
// the script's arrow to it, the arrow goes to the screen edge once the spot is out of view, and
// a travel leaves no panel, arrow or bubble of the restaurant behind.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/GameObject.h"
#include "game/characters/PlayerController.h"
#include "game/core/GameManager.h"
#include "game/progress/PayToOpen.h"
#include "game/stage/Stage.h"
#include "game/ui/UIGuideController.h"
#include "game/ui/UIIndicator.h"
#include "game/ui/UIIndicatorController.h"
#include "game/ui/UIPayController.h"
#include "game/ui/UIPayInteraction.h"
#include "game/ui/WordIds.h"
#include "support/GameHarness.h"

namespace sakanova {
namespace {

// Plays the real game from a fresh start up to ten seconds into the first restaurant, then
// inspects the panels and arrows that the stage itself has put up. SetUp keeps the current stage
// and its first fishing place; the tests compare these with the targets held by the pay and guide
// controllers. Both pointers belong to the first restaurant, so after a travel the stage must be
// fetched again before OfStage is used.
class WorldPanelsInPlay : public ::testing::Test {
  protected:
    void SetUp() override {
        h.Start();
        ASSERT_TRUE(h.RunUntilInGame());
        h.RunSeconds(10);
        stage = GameManager::instance()->CurrentStage;
        ASSERT_NE(stage, nullptr);
        first = stage->GetTarget("FishingPlace_1");
        ASSERT_NE(first, nullptr);
    }
    // Climbs from the transform through its parents until it meets the stage's own. A null
    // transform, or one whose chain ends elsewhere, gives false.
    bool OfStage(engine::Transform* t) const {
        for (; t; t = t->parent())
            if (t == stage->transform()) return true;
        return false;
    }
    test::GameHarness h;
    Stage* stage = nullptr;
    engine::Transform* first = nullptr;
};

TEST_F(WorldPanelsInPlay, AFreshGameAtTenSecondsShowsThePriceOnTheFirstSpotAndAnArrowToIt) {
    auto* spot = first->gameObject()->GetComponent<PayToOpen>();
    ASSERT_NE(spot, nullptr);
    // Panel() is narrowed with a checked cast, so a missing panel and one of another kind both end
    // up null and fail the assertion.
    auto* panel = dynamic_cast<UIPayInteraction*>(spot->Panel());
    ASSERT_NE(panel, nullptr) << "a fishing place shows the station's panel";
    EXPECT_TRUE(panel->Visible());
    EXPECT_EQ(panel->ValueText(), "50");
    EXPECT_EQ(panel->Picture, "Texture/FishingPlace");
    // The expected name comes from the same text lookup, so it holds in whatever language is
    // active. Two empty strings would also match, hence the check that follows.
    EXPECT_EQ(panel->Name, UIPay::GetText(WordIds::FishingPlace));
    EXPECT_FALSE(panel->Name.empty());

    UIIndicator* arrow = UIGuideController::instance()->CurrentArrow();
    ASSERT_NE(arrow, nullptr) << "the first step points at the first spot";
    EXPECT_EQ(arrow->Target(), first);
    EXPECT_EQ(UIGuideController::instance()->UseList().size(), 1u) << "one arrow at a time here";
}

TEST_F(WorldPanelsInPlay, ASpotOutOfViewGetsAnEdgeArrowTurnedTowardsIt) {
    UIIndicator* arrow = UIGuideController::instance()->CurrentArrow();
    ASSERT_NE(arrow, nullptr);
    // The boss walks far from the spot; the camera follows him.
    PlayerController* boss = stage->PlayerController();
    // Moves him on along the line from the spot through his own place, to four times the distance:
    // with the spot at 0 and the boss at 2, he lands at 2 + 2 * 3 = 8. Standing exactly on the
    // spot he would not move at all, and the off-screen assertion would stop the test.
    engine::Vec3 away =
        boss->transform()->position() + (boss->transform()->position() - first->position()) * 3.0f;
    boss->transform()->SetPosition(engine::Vec3(away.x, 0, away.z));
    // Time for the camera to catch up, so that the spot really leaves the view.
    h.RunSeconds(3);
    ASSERT_TRUE(arrow->OffScreen());
    engine::Vec2 spot;
    // The conversion also succeeds for a point beyond the canvas edges, which is the case here.
    ASSERT_TRUE(UIFollow::WorldToCanvas(first->position(), &spot));
    engine::Vec2 at = arrow->CanvasPosition(), pointing = -arrow->RotateUp();
    engine::Vec2 toSpot = spot - at;
    // With a pointing vector of length 1 the dot product is the distance times the cosine of the
    // angle between them, so 0.98 allows roughly 11 degrees of error.
    EXPECT_GT(pointing.x * toSpot.x + pointing.y * toSpot.y, 0.98f * std::hypot(toSpot.x, toSpot.y))
        << "the arrow points at the spot";
    engine::Vec2 half = UIFollow::CanvasSize() * 0.5f;
    EXPECT_LE(std::abs(at.x), half.x);
    EXPECT_LE(std::abs(at.y), half.y);
}

TEST_F(WorldPanelsInPlay, ATravelLeavesNoPanelArrowOrBubbleOfTheRestaurantBehind) {
    UIPayController* pay = UIPayController::instance();
    ASSERT_GT(pay->UseCount(), 0);
    // Kept only as an address, to recognise the panel when it turns up again in the second
    // restaurant.
    UIPay* before = pay->UseList().front();
    GameManager::instance()->Travel(2);
    // No frame has run since Travel, so the clearing has to happen inside that call.
    EXPECT_EQ(pay->UseCount(), 0) << "cleared with the travel";
    EXPECT_TRUE(UIGuideController::instance()->UseList().empty());
    EXPECT_TRUE(UIIndicatorController::instance()->UseList().empty());
    ASSERT_TRUE(h.RunUntil([] { return GameManager::instance()->gameStep == GameStep::InGame; }, 30,
                           "the second restaurant"));
    h.RunSeconds(3);
    // Fetched again because OfStage compares with this pointer, which still names the first
    // restaurant.
    stage = GameManager::instance()->CurrentStage;
    ASSERT_NE(stage, nullptr);
    // Without at least one panel the loop below would pass with nothing checked.
    ASSERT_GT(pay->UseCount(), 0) << "the second restaurant shows its own spots";
    for (UIPay* panel : pay->UseList()) {
        ASSERT_NE(panel->Target(), nullptr) << "a panel following nothing";
        EXPECT_TRUE(OfStage(panel->Target()))
            << panel->Target()->gameObject()->name() << " is not of stage 2";
    }
    // An arrow without a target fails too, since OfStage answers false for null. No arrow at all
    // is accepted.
    for (UIIndicator* arrow : UIGuideController::instance()->UseList()) EXPECT_TRUE(OfStage(arrow->Target()));
    bool reused = false;
    // One match is enough: the old panel may serve any spot and stand anywhere in the list.
    for (UIPay* panel : pay->UseList()) reused = reused || panel == before;
    EXPECT_TRUE(reused) << "the panels of the first restaurant serve the second";
}

}  // namespace
}  // namespace sakanova
