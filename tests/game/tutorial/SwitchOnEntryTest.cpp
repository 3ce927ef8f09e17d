// A step whose last spot is bought before the script reaches its switch-on entry still
// switches the feature on: the first restaurant's counter bought before the first dish is
// cooked must not leave the bar shut to customers until the game is restarted.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/core/GameManager.h"
#include "game/progress/Interaction.h"
#include "game/progress/PayToOpen.h"
#include "game/save/UserDataManager.h"
#include "game/stage/Stage.h"
#include "support/GameHarness.h"

namespace sakanova {
namespace {

// Opens the spot of script key `key` as a finished payment does.
void Buy(Stage* stage, const std::string& key) {
    engine::Transform* t = stage->GetTarget(key);
    PayToOpen* spot = t ? t->gameObject()->GetComponent<PayToOpen>() : nullptr;
    ASSERT_NE(spot, nullptr) << key;
    UserDataManager::instance()->SetOpenInteraction(spot->Interaction()->No());
    spot->PayMoney(0);
}

TEST(SwitchOnEntry, TheBarOpensWhenItsStepEndsBeforeTheScriptGetsThere) {
    test::GameHarness h;
    h.Start();
    ASSERT_TRUE(h.RunUntilInGame());
    Stage* stage = GameManager::instance()->CurrentStage;
    ASSERT_NE(stage, nullptr);
    h.RunSeconds(3);
    // The first two steps bought at once; step 3 now waits for fish on the chef's pile.
    Buy(stage, "FishingPlace_1");
    h.RunSeconds(1);
    Buy(stage, "SushibarPay_1");
    h.RunSeconds(1);
    ASSERT_EQ(stage->StageLv, 3);
    h.RunSeconds(3);
    ASSERT_FALSE(stage->SushibarOpen) << "the script opened the bar before the first dish";
    // The counter, the step's only spot, bought before any fish reached the chef.
    Buy(stage, "Counter_1");
    h.RunSeconds(1);
    EXPECT_EQ(stage->StageLv, 4);
    EXPECT_TRUE(stage->SushibarOpen) << "the bar stays shut to customers until a restart";
}

}  // namespace
}  // namespace sakanova
