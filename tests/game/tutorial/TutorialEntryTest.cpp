// Script entries on the first restaurant: the camera moves that hold the stick and give it back
// only with a move to the boss, the spot arrow waiting for its spot, the first dish on the bar.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "game/characters/CameraFollow.h"
#include "game/characters/PlayerController.h"
#include "game/core/GameManager.h"
#include "game/progress/PayToOpen.h"
#include "game/save/UserDataManager.h"
#include "game/stage/Stage.h"
#include "game/tutorial/Tutorial_CameraMove.h"
#include "game/tutorial/Tutorial_CookComplete.h"
#include "game/tutorial/Tutorial_GuideArrow_PayToOpen.h"
#include "game/ui/UIManager.h"
#include "support/GameHarness.h"

namespace sakanova {
namespace {

class TutorialEntry : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(h.session->Start());
        ASSERT_TRUE(h.RunUntilInGame());
        stage = GameManager::instance()->CurrentStage;
        ASSERT_NE(stage, nullptr);
        // Past the first step's own camera moves (it then waits for its spot), so only the
        // entries made here move the camera.
        h.RunSeconds(8);
        script = h.engine().scene().CreateObject("TestScript", stage->transform());
    }
    template <class T>
    T* Entry(int* successes) {
        T* entry = script->AddComponent<T>();
        entry->SetEnabled(false);
        entry->Initialize([successes] { ++*successes; });
        return entry;
    }
    Joystick* Stick() { return UIManager::instance()->joystick(); }
    engine::Transform* Boss() { return stage->PlayerController()->transform(); }

    test::GameHarness h;
    Stage* stage = nullptr;
    engine::GameObject* script = nullptr;
};

TEST_F(TutorialEntry, AMoveToAStationHoldsTheStickUntilAMoveBackToTheBossArrives) {
    int toStation = 0, back = 0;
    auto* show = Entry<Tutorial_CameraMove>(&toStation);
    show->m_target.Reset(stage->GetTarget("DishWasher_1"));
    auto* home = Entry<Tutorial_CameraMove>(&back);
    home->m_target.Reset(Boss());

    show->Execute();
    EXPECT_FALSE(Stick()->Enabled());
    EXPECT_EQ(toStation, 0) << "success comes with the arrival";
    ASSERT_TRUE(h.RunUntil([&] { return toStation == 1; }, 5, "the glide to the washer to arrive"));
    EXPECT_FALSE(Stick()->Enabled()) << "still held after a move to a station";

    home->Execute();
    EXPECT_FALSE(Stick()->Enabled());
    ASSERT_TRUE(h.RunUntil([&] { return back == 1; }, 5, "the glide back to the boss to arrive"));
    EXPECT_TRUE(Stick()->Enabled());
    h.RunSeconds(0.5);
    EXPECT_EQ(toStation, 1);
    EXPECT_EQ(back, 1) << "each succeeds once";
}

TEST_F(TutorialEntry, AMoveWhoseGlideIsReplacedSucceedsAtOnceAndOneWithoutATargetDoesNotHoldTheScript) {
    int replaced = 0;
    auto* show = Entry<Tutorial_CameraMove>(&replaced);
    show->m_target.Reset(stage->GetTarget("DishWasher_1"));
    show->Execute();
    CameraFollow::instance()->FollowStart(Boss(), true, false, nullptr);
    h.RunSeconds(1.0 / 60.0);
    EXPECT_EQ(replaced, 1);

    int missing = 0;
    auto* nothing = Entry<Tutorial_CameraMove>(&missing);
    nothing->Execute();
    EXPECT_EQ(missing, 1);
    EXPECT_TRUE(engine::Log::Contains("Tutorial_CameraMove : nothing to show, the script goes on"));
}

TEST_F(TutorialEntry, TheSpotArrowWaitsForItsSpotToOpen) {
    int done = 0;
    auto* arrow = Entry<Tutorial_GuideArrow_PayToOpen>(&done);
    engine::Transform* t = stage->GetTarget("FishingPlace_1");
    ASSERT_NE(t, nullptr);
    arrow->Set(t);
    arrow->Execute();
    h.RunSeconds(1);
    EXPECT_EQ(done, 0);
    auto* spot = t->gameObject()->GetComponent<PayToOpen>();
    UserDataManager::instance()->SetOpenInteraction(spot->Interaction()->No());
    spot->PayMoney(0);
    h.RunSeconds(1.0 / 30.0);
    EXPECT_EQ(done, 1);
}

TEST_F(TutorialEntry, CookCompleteWaitsForTheFirstDishOnTheBar) {
    int done = 0;
    auto* entry = Entry<Tutorial_CookComplete>(&done);
    entry->Execute();
    h.RunSeconds(1);
    EXPECT_EQ(done, 0);
    UserDataManager::instance()->AddFood(50);
    h.RunSeconds(1.0 / 30.0);
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace sakanova
