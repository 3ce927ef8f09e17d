// Play tests on the first restaurant: the boss walks by the stick onto the first fishing place's
// spot and buys it, and the script moves on; a half-paid spot keeps its price over a restart.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>

#include <filesystem>

// The carried pile is complete before the figures that hold one.
#include "game/stacks/Stack.h"

#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"
#include "game/characters/PlayerController.h"
#include "game/core/GameManager.h"
#include "game/core/VariableManager.h"
#include "game/progress/PayToOpen.h"
#include "game/save/UserDataManager.h"
#include "game/stage/Stage.h"
#include "game/ui/UIPay.h"
#include "support/GameHarness.h"
#include "support/StickPilot.h"

namespace sakanova {
namespace {

PayToOpen* SpotAt(Stage* stage, const std::string& key) {
    engine::Transform* t = stage->GetTarget(key);
    return t ? t->gameObject()->GetComponent<PayToOpen>() : nullptr;
}

// Walks the boss by the stick onto `spot` and stands him there until `done`, at most `seconds`
// (holding counts only standing).
bool WalkOnto(test::GameHarness& h, PayToOpen* spot, const std::function<bool()>& done, double seconds) {
    test::StickPilot walk(h, GameManager::instance()->CurrentStage);
    return walk.WalkUntil(spot->transform()->position(), 0.3f, done, seconds, "the boss on the spot");
}

TEST(PayToOpenPlay, TheBossBuysTheFirstFishingPlaceAndTheScriptMovesOn) {
    test::GameHarness h;
    h.Start();
    ASSERT_TRUE(h.RunUntilInGame());
    Stage* stage = GameManager::instance()->CurrentStage;
    ASSERT_NE(stage, nullptr);
    UserDataManager* save = UserDataManager::instance();
    save->SetMoney(1000);
    // The script's first step starts two seconds after the restaurant is built.
    ASSERT_TRUE(h.RunUntil(
        [&] {
            return stage->StageLv == 1 && SpotAt(stage, "FishingPlace_1") &&
                   SpotAt(stage, "FishingPlace_1")->gameObject()->activeInHierarchy();
        },
        5, "the first spot shown"));
    PayToOpen* first = SpotAt(stage, "FishingPlace_1");
    PayToOpen* bar = SpotAt(stage, "SushibarPay_1");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->gameObject()->activeInHierarchy()) << "the next step's spot waits";
    EXPECT_EQ(first->m_remainPrice, 50) << "the script's price";

    ASSERT_TRUE(WalkOnto(
        h, first, [&] { return first->Open; }, 40));
    EXPECT_EQ(save->Money(), 950);
    const std::vector<int>& open = save->OpenInteractionList();
    EXPECT_NE(std::find(open.begin(), open.end(), first->No()), open.end());
    EXPECT_TRUE(first->Interaction()->Open);
    EXPECT_FALSE(first->gameObject()->activeInHierarchy());
    EXPECT_EQ(stage->StageLv, 2);
    EXPECT_EQ(save->StageLv(), 2);
    EXPECT_TRUE(bar->gameObject()->activeInHierarchy()) << "the next step's spot appears";
    EXPECT_EQ(bar->m_remainPrice, 100);
}

TEST(PayToOpenPlay, AHalfPaidSpotKeepsItsRemainingPriceOverARestart) {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("sakanova-progress-restart-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    auto open = [&] { return test::GameHarness::OnDisk(dir.string()); };
    int remain = 0;
    {
        auto h = open();
        h->Start();
        ASSERT_TRUE(h->RunUntilInGame());
        Stage* stage = GameManager::instance()->CurrentStage;
        UserDataManager::instance()->SetMoney(20);
        ASSERT_TRUE(h->RunUntil(
            [&] {
                return SpotAt(stage, "FishingPlace_1") &&
                       SpotAt(stage, "FishingPlace_1")->gameObject()->activeInHierarchy();
            },
            5, "the first spot shown"));
        PayToOpen* first = SpotAt(stage, "FishingPlace_1");
        // With 20 money he pays what he has and the spot stays half paid.
        ASSERT_TRUE(WalkOnto(
            *h, first, [&] { return UserDataManager::instance()->Money() == 0; }, 40));
        remain = first->m_remainPrice;
        EXPECT_EQ(remain, 30);
        EXPECT_FALSE(first->Open);
        h->RunFor(1);
    }
    {
        auto h = open();
        h->Start();
        ASSERT_TRUE(h->RunUntilInGame());
        Stage* stage = GameManager::instance()->CurrentStage;
        PayToOpen* first = SpotAt(stage, "FishingPlace_1");
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->m_remainPrice, remain);
        EXPECT_EQ(UserDataManager::instance()->GetRemainMoney(first->No()), remain);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sakanova

namespace sakanova {
namespace {

// The floating price is what tells the player what a spot costs: every shown spot has one,
// visible and reading its remaining price.
TEST(PayToOpenPlay, EveryShownSpotHasAVisiblePriceOverIt) {
    test::GameHarness h;
    h.Start();
    ASSERT_TRUE(h.RunUntilInGame());
    h.RunSeconds(3);  // the script shows its first step two seconds after the build
    int shown = 0;
    for (PayToOpen* spot : h.engine().scene().FindObjectsOfType<PayToOpen>()) {
        ++shown;
        ASSERT_NE(spot->Panel(), nullptr) << spot->gameObject()->name();
        UIPay* panel = spot->Panel();
        EXPECT_TRUE(panel->Visible() && panel->gameObject()->activeInHierarchy())
            << spot->gameObject()->name();
        EXPECT_FALSE(panel->ShowFree ? panel->FreeText().empty() : panel->ValueText().empty())
            << spot->gameObject()->name();
    }
    EXPECT_GT(shown, 0) << "the first step shows at least one spot";
}

}  // namespace
}  // namespace sakanova
