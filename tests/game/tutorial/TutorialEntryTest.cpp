// Script entries on the first restaurant: the camera moves that hold the stick and give it back
// only with a move to the boss, the spot arrow waiting for its spot, the first dish on the bar.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "game/characters/CameraFollow.h"
#include "game/characters/CustomerContoller.h"
#include "game/characters/NPCGenerateManager.h"
#include "game/characters/PlayerController.h"
#include "game/core/GameManager.h"
#include "game/progress/PayToOpen.h"
#include "game/save/UserDataManager.h"
#include "game/seating/ChairSeat.h"
#include "game/stacks/ObjectStack.h"
#include "game/stacks/PickupObject.h"
#include "game/stacks/PickupObjectManager.h"
#include "game/stage/Stage.h"
#include "game/stations/Sushibar.h"
#include "game/tutorial/Tutorial_CameraMove.h"
#include "game/tutorial/Tutorial_CameraMove_EnterChairNpc.h"
#include "game/tutorial/Tutorial_CameraMove_ExitChairNpc.h"
#include "game/tutorial/Tutorial_CheckPickupFish2.h"
#include "game/tutorial/Tutorial_CookComplete.h"
#include "game/tutorial/Tutorial_GuideArrow_PayToOpen.h"
#include "game/tutorial/Tutorial_GuideArrow_StackPull.h"
#include "game/tutorial/Tutorial_GuideArrow_StackPullFishing.h"
#include "game/tutorial/Tutorial_GuideArrow_StackPush.h"
#include "game/tutorial/Tutorial_OpenCheck.h"
#include "game/tutorial/Tutorial_StackCheck.h"
#include "game/ui/UIGuideController.h"
#include "game/ui/UIIndicator.h"
#include "game/ui/UIManager.h"
#include "support/GameHarness.h"

namespace sakanova {
namespace {

// Runs single script entries inside a started game on the first restaurant. SetUp brings the game
// to the stage and past its opening camera moves, then adds an empty script object. A test makes
// an entry with Entry, gives it its target, calls Execute and lets game time pass through the
// harness, reading the result from its own counter. The stage's own script keeps running
// alongside, so buying a spot also moves the real steps on.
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
    // Makes an entry that does nothing until the test calls Execute: it is disabled before it gets
    // its callback. The callback counts and doesn't just set a flag, so a second success shows up
    // as 2. The counter is held by pointer and must outlive the last moment the entry can report.
    template <class T>
    T* Entry(int* successes) {
        T* entry = script->AddComponent<T>();
        entry->SetEnabled(false);
        entry->Initialize([successes] { ++*successes; });
        return entry;
    }
    Joystick* Stick() { return UIManager::instance()->joystick(); }
    // The player's transform. A camera move aimed at it is the one that gives the stick back.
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
    // The only difference from the first move is this target, and it decides whether the stick is
    // released on arrival.
    home->m_target.Reset(Boss());

    show->Execute();
    EXPECT_FALSE(Stick()->Enabled());
    EXPECT_EQ(toStation, 0) << "success comes with the arrival";
    // Game time has to run for the glide to arrive; the step fails if that takes more than 5
    // seconds.
    ASSERT_TRUE(h.RunUntil([&] { return toStation == 1; }, 5, "the glide to the washer to arrive"));
    EXPECT_FALSE(Stick()->Enabled()) << "still held after a move to a station";

    home->Execute();
    EXPECT_FALSE(Stick()->Enabled());
    ASSERT_TRUE(h.RunUntil([&] { return back == 1; }, 5, "the glide back to the boss to arrive"));
    EXPECT_TRUE(Stick()->Enabled());
    // Extra time after both arrivals, so a late second report would be counted.
    h.RunSeconds(0.5);
    EXPECT_EQ(toStation, 1);
    EXPECT_EQ(back, 1) << "each succeeds once";
}

TEST_F(TutorialEntry, AMoveWhoseGlideIsReplacedSucceedsAtOnceAndOneWithoutATargetDoesNotHoldTheScript) {
    int replaced = 0;
    auto* show = Entry<Tutorial_CameraMove>(&replaced);
    show->m_target.Reset(stage->GetTarget("DishWasher_1"));
    show->Execute();
    // Another follow takes the camera over before the glide has arrived. The entry can no longer
    // count on its own arrival, so it must notice the change and succeed within a sixtieth of a
    // second, or the script would wait for ever.
    CameraFollow::instance()->FollowStart(Boss(), true, false, nullptr);
    h.RunSeconds(1.0 / 60.0);
    EXPECT_EQ(replaced, 1);

    int missing = 0;
    auto* nothing = Entry<Tutorial_CameraMove>(&missing);
    // No target was set. The success is expected from Execute itself, with no game time in
    // between.
    nothing->Execute();
    EXPECT_EQ(missing, 1);
    EXPECT_TRUE(engine::Log::Contains("Tutorial_CameraMove : nothing to show, the script goes on"));
}

TEST_F(TutorialEntry, TheSpotArrowWaitsForItsSpotToOpen) {
    int done = 0;
    auto* arrow = Entry<Tutorial_GuideArrow_PayToOpen>(&done);
    engine::Transform* t = stage->GetTarget("FishingPlace_1");
    ASSERT_NE(t, nullptr);
    // Set takes the transform of the spot, and that same transform is the key under which the
    // guide controller is asked for the arrow below.
    arrow->Set(t);
    arrow->Execute();
    h.RunSeconds(1);
    EXPECT_EQ(done, 0);
    ASSERT_NE(arrow->m_uIIndicator.Get(), nullptr);
    EXPECT_EQ(arrow->m_uIIndicator.Get()->Target(), t) << "the arrow stands over the spot";
    auto* spot = t->gameObject()->GetComponent<PayToOpen>();
    // The spot is recorded as open in the save first, then paid 0, which finishes the purchase
    // without spending money. The arrow entry has to notice the opening by itself within a
    // thirtieth of a second.
    UserDataManager::instance()->SetOpenInteraction(spot->Interaction()->No());
    spot->PayMoney(0);
    h.RunSeconds(1.0 / 30.0);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(arrow->m_uIIndicator.Get(), nullptr);
    EXPECT_EQ(UIGuideController::instance()->Find(t), nullptr) << "the arrow went back with the success";
}

TEST_F(TutorialEntry, CookCompleteWaitsForTheFirstDishOnTheBar) {
    int done = 0;
    auto* entry = Entry<Tutorial_CookComplete>(&done);
    entry->Execute();
    h.RunSeconds(1);
    EXPECT_EQ(done, 0);
    // Nothing is cooked here: adding food to the user data is enough for the entry to take the
    // first dish as done.
    UserDataManager::instance()->AddFood(50);
    h.RunSeconds(1.0 / 30.0);
    EXPECT_EQ(done, 1);
}

// The bar's first customer is shown only while its step lasts: the last spot of the step can
// open before anyone sits down, and the camera must then stay with the boss, or come back to
// him with the stick when it had already gone.
TEST_F(TutorialEntry, ShowingTheFirstCustomerEndsWithItsStepAndGivesTheCameraAndStickBack) {
    auto* bar = stage->GetTarget("Sushibar_1")->gameObject()->GetComponent<Sushibar>();
    // The bar's chairs are filled in by hand from the stage's list under key 1, since the entries
    // find the customers through the bar. The stage must have chairs under that key.
    bar->ChairList = *stage->chairSeatDictionary.Find(1);
    ChairSeat* chair = bar->ChairList.front();
    CameraFollow* camera = CameraFollow::instance();
    // Opens a spot as a finished payment does. When it is the last spot of the running step, the
    // stage moves on before the call returns, as the level checks right after the calls show.
    auto buy = [&](const char* key) {
        auto* spot = stage->GetTarget(key)->gameObject()->GetComponent<PayToOpen>();
        UserDataManager::instance()->SetOpenInteraction(spot->Interaction()->No());
        spot->PayMoney(0);
    };

    // The step ends before anyone sits: a customer sitting later leaves the camera alone.
    int early = 0;
    auto* unseen = Entry<Tutorial_CameraMove_EnterChairNpc>(&early);
    unseen->m_sushibar = bar;
    unseen->Execute();
    // The entry is started by hand first and only then put in the stage's list, so that the stage
    // ends it together with the step. The list counts from 0: the entries of step 1 are at index
    // 0, and buying this step's spot takes StageLv from 1 to 2.
    stage->stageProgressDataList[0].push_back(unseen);
    buy("FishingPlace_1");
    ASSERT_EQ(stage->StageLv, 2);
    h.RunSeconds(3);  // the next step's own camera moves
    CustomerContoller* guest = NPCGenerateManager::instance()->CreateCustomerContoller();
    // Seating is just this assignment. The entry was started while the chair was empty, so it
    // would send the camera to the guest now if it had not ended with its step.
    chair->Customer = guest;
    h.RunSeconds(0.5);
    EXPECT_EQ(camera->Target(), Boss());
    EXPECT_TRUE(Stick()->Enabled());
    // The chair must be empty again before the second entry starts, so that the same guest sits
    // down afresh under its eyes.
    chair->Customer = nullptr;

    // The camera went to the customer, then the step ends: back to the boss, stick and all.
    int late = 0;
    auto* shown = Entry<Tutorial_CameraMove_EnterChairNpc>(&late);
    shown->m_sushibar = bar;
    shown->Execute();
    chair->Customer = guest;
    h.RunSeconds(0.1);
    ASSERT_EQ(camera->Target(), guest->transform());
    EXPECT_FALSE(Stick()->Enabled());
    // StageLv is 2 by now, so the running step is at index 1.
    stage->stageProgressDataList[1].push_back(shown);
    buy("SushibarPay_1");
    ASSERT_EQ(stage->StageLv, 3);
    // No game time passes between the purchase and these checks: camera and stick must be back by
    // the time the step change returns.
    EXPECT_EQ(camera->Target(), Boss());
    EXPECT_TRUE(Stick()->Enabled());
}

TEST_F(TutorialEntry, TheCameraShowsTheFirstCustomerSeenSittingWhoGetsUp) {
    auto* bar = stage->GetTarget("Sushibar_1")->gameObject()->GetComponent<Sushibar>();
    bar->ChairList = *stage->chairSeatDictionary.Find(1);
    ChairSeat* first = bar->ChairList[0];
    ChairSeat* second = bar->ChairList[1];
    NPCGenerateManager* generator = NPCGenerateManager::instance();
    CustomerContoller* early = generator->CreateCustomerContoller();
    CustomerContoller* later = generator->CreateCustomerContoller();
    // Two customers tell the rules apart. This one is there from the start and never gets up, so
    // an entry that watched only the first one seated would never move the camera.
    first->Customer = early;  // already seated when the entry starts
    int done = 0;
    auto* entry = Entry<Tutorial_CameraMove_ExitChairNpc>(&done);
    entry->m_sushibar = bar;
    entry->Execute();
    second->Customer = later;
    // Gives the entry time to see the second customer sitting; only somebody it has seen in a
    // chair can be noticed getting up.
    h.RunSeconds(0.5);
    EXPECT_EQ(CameraFollow::instance()->Target(), Boss()) << "nobody got up yet";
    second->Customer = nullptr;  // the later one gets up first
    h.RunSeconds(0.1);
    EXPECT_EQ(CameraFollow::instance()->Target(), later->transform());
    EXPECT_FALSE(Stick()->Enabled());
    ASSERT_TRUE(h.RunUntil([&] { return done == 1; }, 5, "the glide to the customer to arrive"));
    EXPECT_FALSE(Stick()->Enabled()) << "left held for the moves that follow";
}

TEST_F(TutorialEntry, ChecksWaitForASpotToOpenAndForAPileToHoldEnough) {
    int opened = 0, filled = 0;
    auto* spotCheck = Entry<Tutorial_OpenCheck>(&opened);
    auto* spot = stage->GetTarget("FishingPlace_1")->gameObject()->GetComponent<PayToOpen>();
    // This check takes the spot component itself, unlike the spot arrow, which is given a
    // transform.
    spotCheck->m_target = spot;
    spotCheck->Execute();
    auto* pile = h.engine().scene().CreateObject("Pile")->AddComponent<ObjectStack>();
    auto* pileCheck = Entry<Tutorial_StackCheck>(&filled);
    // Enough means two items: the pile goes from 0 to 1 without success, and the second fish
    // brings it.
    pileCheck->Set(pile, 2);
    pileCheck->Execute();
    h.RunSeconds(0.5);
    // Neither counter ever goes down, so a sum of 0 means that both checks are still waiting.
    EXPECT_EQ(opened + filled, 0);
    pile->AddStack(PickupObjectManager::instance()->CreatePickupObject(PickupObjectType::Fish01), true);
    h.RunSeconds(0.1);
    EXPECT_EQ(filled, 0) << "one is not enough";
    pile->AddStack(PickupObjectManager::instance()->CreatePickupObject(PickupObjectType::Fish01), true);
    // The spot opens in the same stretch of time as the second fish arrives, and each check must
    // still report to its own counter, once.
    UserDataManager::instance()->SetOpenInteraction(spot->Interaction()->No());
    spot->PayMoney(0);
    h.RunSeconds(0.1);
    EXPECT_EQ(filled, 1);
    EXPECT_EQ(opened, 1);
}

// A pile of fish built in code, filled and emptied by the test.
struct TestPile {
    explicit TestPile(engine::Scene& scene) {
        pile = scene.CreateObject("Pile")->AddComponent<ObjectStack>();
    }
    // A count of 0 adds nothing, which lets a step below leave the pile as it is.
    void Put(int n) {
        for (int i = 0; i < n; ++i)
            pile->AddStack(PickupObjectManager::instance()->CreatePickupObject(PickupObjectType::Fish01),
                           true);
    }
    // Taken fish go back to the manager that made them. GetFish may come back with nothing, and
    // the turn is then skipped, so asking for more than the pile holds does no harm.
    void Take(int n) {
        for (int i = 0; i < n; ++i)
            if (PickupObject* item = pile->GetFish())
                PickupObjectManager::instance()->ReturnPickupObject(item, true);
    }
    ObjectStack* pile = nullptr;
};

TEST_F(TutorialEntry, PileArrowsSucceedOnWhatThePlayerDoesWithThePile) {
    enum Kind { Pull, PullFishing, Push };
    // Hidden means the arrow exists but is switched off, OverTop that it shows above the top item,
    // and Gone that the controller no longer has one for this pile.
    enum Arrow { Hidden, OverTop, Gone };
    // Puts come before takes, then a tenth of a second runs, and the last two fields are what must
    // hold after it.
    struct Step {
        int put, take;
        bool done;
        Arrow arrow;
    };
    struct Case {
        const char* what;
        Kind kind;
        std::vector<Step> steps;
    };
    // The pull counts 2, 1, 0 and is done only at 0. The fishing pull goes 3, then 4, then back to
    // 3: it is done at the last 3 though it was not at the first, so what counts is a fish being
    // taken and not how many lie there. The push arrow shows over the empty pile at once, since an
    // empty pile is where the player should bring something.
    const Case cases[] = {
        {"a pull arrow on an empty pile waits for an item, then for the pile to be empty",
         Pull,
         {{0, 0, false, Hidden}, {2, 0, false, OverTop}, {0, 1, false, OverTop}, {0, 1, true, Gone}}},
        {"the fishing pull is done when one fish is taken, more still lying there",
         PullFishing,
         {{0, 0, false, Hidden}, {3, 0, false, OverTop}, {1, 0, false, OverTop}, {0, 1, true, Gone}}},
        {"a push arrow is done once something lies on the pile",
         Push,
         {{0, 0, false, OverTop}, {1, 0, true, Gone}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new pile for each case gives a new key, so an arrow of an earlier case can't be found
        // by mistake.
        TestPile pile(h.engine().scene());
        // Lives for one case only, so a case should end on a step that is done; an entry still
        // waiting would keep a pointer to a counter that no longer exists.
        int done = 0;
        Tutorial_GuideArrow* entry = nullptr;
        if (c.kind == Pull) entry = Entry<Tutorial_GuideArrow_StackPull>(&done);
        if (c.kind == PullFishing) entry = Entry<Tutorial_GuideArrow_StackPullFishing>(&done);
        if (c.kind == Push) entry = Entry<Tutorial_GuideArrow_StackPush>(&done);
        entry->Set(pile.pile->transform());
        entry->Execute();
        for (const Step& step : c.steps) {
            pile.Put(step.put);
            pile.Take(step.take);
            h.RunSeconds(0.1);
            EXPECT_EQ(done, step.done ? 1 : 0) << "after " << step.put << " put, " << step.take << " taken";
            // The arrow is keyed by the pile and stands over its top item (the base when empty).
            UIIndicator* arrow = UIGuideController::instance()->Find(pile.pile->transform());
            if (step.arrow == Gone) {
                EXPECT_EQ(arrow, nullptr) << "returned on success";
                // There is no arrow left to look at, and the checks below would dereference null.
                continue;
            }
            ASSERT_NE(arrow, nullptr);
            EXPECT_EQ(arrow->gameObject()->activeSelf(), step.arrow == OverTop);
            if (step.arrow == OverTop) {
                // The top is asked for after the puts and takes. With 2 put and 1 taken, the arrow
                // must have moved down to the item that is left.
                EXPECT_EQ(arrow->Target(), pile.pile->LastTransform());
            }
        }
    }
}

// The step's last spot opened while the arrow still waited: the arrow goes with the step, so it
// neither leads the player to work that is done nor, returned late, takes a newer entry's arrow
// on the same pile.
TEST_F(TutorialEntry, AnArrowWhoseStepEndedGoesAtOnceAndLeavesANewerArrowOnItsTargetAlone) {
    TestPile pile(h.engine().scene());
    int stale = 0, fresh = 0;
    auto* old = Entry<Tutorial_GuideArrow_StackPull>(&stale);
    old->Set(pile.pile->transform());
    old->Execute();
    // The old entry has to see items on the pile first: a pull arrow succeeds when a pile that
    // held something becomes empty.
    pile.Put(2);
    h.RunSeconds(0.1);
    ASSERT_NE(UIGuideController::instance()->Find(pile.pile->transform()), nullptr);
    // Ends this one entry directly, without buying a spot, so the stage's own step doesn't change.
    // The arrow must be gone when the call returns.
    old->StepEnded();
    EXPECT_EQ(UIGuideController::instance()->Find(pile.pile->transform()), nullptr);

    auto* next = Entry<Tutorial_GuideArrow_StackPush>(&fresh);
    next->Set(pile.pile->transform());
    next->Execute();
    // Emptying the pile is just what would complete the old pull, so a live one would report here
    // and return the arrow of this pile, now the newer entry's. It must also happen before any
    // time runs: the push arrow would otherwise see the two fish and be done.
    pile.Take(2);
    h.RunSeconds(0.1);
    EXPECT_EQ(stale, 0) << "the ended entry no longer reports";
    UIIndicator* arrow = UIGuideController::instance()->Find(pile.pile->transform());
    ASSERT_NE(arrow, nullptr) << "the newer arrow is still up";
    // Compares the arrow itself, since one found under the same key need not belong to the newer
    // entry.
    EXPECT_EQ(arrow, next->m_uIIndicator.Get());
}

TEST_F(TutorialEntry, TheSecondFishCheckIsSkippedWhenTheBossAlreadyCarriesFish) {
    TestPile pile(h.engine().scene());
    int done = 0;
    auto* entry = Entry<Tutorial_CheckPickupFish2>(&done);
    entry->Set(pile.pile->transform());
    // The fish must be in the boss's hands before Execute. The success is then expected at once,
    // with no game time run and nothing on the pile.
    stage->PlayerController()->AddPickupItem(
        PickupObjectManager::instance()->CreatePickupObject(PickupObjectType::Fish01));
    entry->Execute();
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace sakanova
