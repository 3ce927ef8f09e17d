// Building a restaurant from its template and its save record: the spots' remaining prices,
// the steps already passed, the bar sections already bought.
#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/progress/ObjectInteractionFishingPlace.h"
#include "game/save/SaveTestSupport.h"
#include "game/save/UserDataManager.h"
#include "game/stage/StageTestSupport.h"
#include "game/stations/Sushibar.h"

namespace sakanova {
namespace {

// Gives null for a key the stage does not know. Callers that use the result without checking rely
// on the key being in the stage's template.
engine::GameObject* SpotObject(Stage* stage, const char* key) {
    engine::Transform* t = stage->GetTarget(key);
    return t ? t->gameObject() : nullptr;
}

TEST(StageAssembly, ASpotStartsAtItsSavedRemainingPriceOrAtItsFullPriceWhenNothingWasPaid) {
    test::GameHarness h;
    ASSERT_TRUE(h.session->Start());
    ASSERT_TRUE(h.RunUntilInGame());
    UserDataManager* user = UserDataManager::instance();
    struct Case {
        const char* what;
        int no;
        // As -1 stands for "store nothing", the damaged-save case has to use another negative
        // number, here -40.
        int saved;  // −1: nothing stored
        int remain;
    };
    // Only a positive saved amount is taken as the remaining price. A stored 0 gives the full 250
    // just as a missing entry does, while 35 stays 35.
    const Case cases[] = {
        {"saved remaining money 0", 901, 0, 250},
        {"nothing saved", 902, -1, 250},
        {"a negative amount from a damaged save", 903, -40, 250},
        {"part paid", 904, 35, 35},
    };
    test::MiniStage s(h.engine());
    std::vector<PayToOpen*> spots;
    for (const Case& c : cases) {
        PayToOpen* spot = s.AddSpot<ObjectInteractionFishingPlace>(c.what, c.no).first;
        // Price and saved amount have to be in place before the stage is initialised below. The
        // time and tick values are deliberately not zero, so that their reset can be seen.
        spot->m_price = 250;
        spot->m_time = 3;
        spot->m_tickTime = 0.4f;
        if (c.saved != -1) user->SetRemainMoney(c.no, c.saved);
        spots.push_back(spot);
    }
    s.stage->Initialize();
    for (size_t i = 0; i < spots.size(); ++i) {
        EXPECT_EQ(spots[i]->m_remainPrice, cases[i].remain) << cases[i].what;
        EXPECT_EQ(spots[i]->m_time, 0) << cases[i].what;
        EXPECT_EQ(spots[i]->m_tickTime, 0) << cases[i].what;
    }
}

TEST(StageAssembly, OnAFreshSaveTheFirstStepsSpotShowsOnlyWhenTheStepStartsTwoSecondsLater) {
    test::GameHarness h;
    ASSERT_TRUE(h.session->Start());
    ASSERT_TRUE(h.RunUntilInGame());
    Stage* stage = GameManager::instance()->CurrentStage;
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(engine::Log::Contains("StageLv : 1"));
    engine::GameObject* first = SpotObject(stage, "FishingPlace_1");
    engine::GameObject* bar = SpotObject(stage, "SushibarPay_1");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(first->activeSelf()) << "hidden until its step starts";
    // The limit leaves half a second beyond the two-second delay, and the hidden check before it
    // rules out a spot that was visible from the start.
    ASSERT_TRUE(h.RunUntil([&] { return first->activeSelf(); }, 2.5, "the first spot to show"));
    EXPECT_FALSE(bar->activeSelf()) << "a later step's spot stays hidden";
    // Showing the spot does not advance the step; the level is still 1.
    EXPECT_EQ(stage->StageLv, 1);
    EXPECT_EQ(stage->stageProgressDataList.size(), 15u);
}

TEST(StageAssembly, ARestoredSaveReopensWhatWasBoughtAndRetiresThePassedStepsSpots) {
    test::SaveFixture f;
    // The record has to be stored before the session starts, since the stage is assembled from it
    // during start-up. Level 3 puts the two spots checked in the loop behind the player and makes
    // Counter_1 the current one.
    f.PutJson(UserDataManager::StageKey(0), R"({"StageLv": 3, "OpenInteractionList": [1, 11]})");
    ASSERT_TRUE(f.h.session->Start());
    ASSERT_TRUE(f.h.RunUntilInGame());
    Stage* stage = GameManager::instance()->CurrentStage;
    ASSERT_NE(stage, nullptr);

    EXPECT_EQ(stage->SushibarLv, 1) << "the first section raised the bar to level 1";
    EXPECT_EQ(stage->GetChairCount(), 4);
    // Asking for the first and then the second free seat pins the number down to exactly one.
    EXPECT_NE(stage->GetBlankChefSeat(1), nullptr);
    EXPECT_EQ(stage->GetBlankChefSeat(2), nullptr) << "the second section is not bought";
    for (const char* key : {"FishingPlace_1", "SushibarPay_1"}) {
        auto* spot = SpotObject(stage, key)->GetComponent<PayToOpen>();
        // A passed spot must be both open and hidden. Either alone would not do: a hidden spot
        // that is not open looks just like one whose step has yet to come.
        EXPECT_TRUE(spot->Open) << key;
        EXPECT_FALSE(spot->gameObject()->activeSelf()) << key;
    }
    engine::GameObject* counter = SpotObject(stage, "Counter_1");
    // Even after a restore the current step's spot begins hidden and appears after the delay, as
    // on a fresh save.
    EXPECT_FALSE(counter->activeSelf());
    ASSERT_TRUE(f.h.RunUntil([&] { return counter->activeSelf(); }, 2.5, "the current step's spot to show"));
    EXPECT_EQ(stage->StageLv, 3);
}

}  // namespace
}  // namespace sakanova
