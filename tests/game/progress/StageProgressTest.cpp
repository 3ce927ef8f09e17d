// The step machine of the stage script on a stage built in code: steps of tutorial entries and
// spots, completed when their spots are open, with the analytics of each step.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/progress/ProgressTestSupport.h"
#include "game/stage/Stage.h"
#include "game/tutorial/Tutorial.h"

namespace sakanova {
namespace {

// A tutorial entry the test succeeds by hand.
class HeldEntry : public Tutorial {
    // Execute() does no more than count its calls and never calls Success(), so a step holding
    // this entry stays waiting until the test calls Success() itself. That makes it possible to
    // look at the stage between two entries.
    SAKANOVA_COMPONENT(HeldEntry)
  public:
    void Execute() override { ++executed; }
    int executed = 0;
};

class StageProgressTest : public ::testing::Test, public test::SpotFixture {
  protected:
    StageProgressTest() {
        stage = f.Make("Stage")->AddComponent<Stage>();
        script = f.Make("GuideScript", stage->transform());
    }
    // Each spot costs 100 and hangs under the stage. The tests open it with PayMoney(0), with no
    // boss standing on it and no frames run, so a step's completion can be checked right after the
    // call.
    PayToOpen* Spot(int no) { return MakeSpot<ObjectInteraction>(no, 100, nullptr, stage->transform()); }
    HeldEntry* Entry() { return script->AddComponent<HeldEntry>(); }
    // Levels count from 1 while the list counts from 0: the step added first runs at
    // SetStageLv(1), the third at SetStageLv(3). The order of the AddStep calls is therefore the
    // order of the script.
    void AddStep(std::vector<engine::Component*> list) {
        stage->stageProgressDataList.push_back(std::move(list));
    }
    bool Has(const std::vector<std::string>& list, const std::string& s) {
        return std::find(list.begin(), list.end(), s) != list.end();
    }

    Stage* stage = nullptr;
    engine::GameObject* script = nullptr;
};

TEST_F(StageProgressTest, AStepCompletesWhenItsLastSpotOpensAndTheNextStepsSpotsAppear) {
    PayToOpen* a = Spot(1);
    PayToOpen* b = Spot(2);
    PayToOpen* next = Spot(3);
    // Hidden by hand, so that finding it active at the end can only come from the second step
    // starting.
    next->gameObject()->SetActive(false);
    AddStep({a, b});
    AddStep({next});
    stage->SetStageLv(1);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_FALSE(next->gameObject()->activeSelf()) << "a later step's spot waits for its step";
    a->PayMoney(0);
    // One of the two spots is open, so the step holds. Opening the second moves the level to 2
    // within the same call, and the new level is stored in the save as well.
    EXPECT_EQ(stage->StageLv, 1);
    b->PayMoney(0);
    EXPECT_EQ(stage->StageLv, 2);
    EXPECT_EQ(save().StageLv(), 2);
    EXPECT_TRUE(next->gameObject()->activeSelf());
    EXPECT_TRUE(Has(analytics->progressionEvents, "Complete:001:001"));
    EXPECT_TRUE(Has(analytics->progressionEvents, "Start:001:002"));
    EXPECT_TRUE(Has(analytics->customEvents, "Clear;StageNo=001;Step=001"));
    EXPECT_TRUE(Has(analytics->customEvents, "Start;StageNo=001;Step=002"));
}

TEST_F(StageProgressTest, ATutorialPassSpotNeverHoldsUpItsStep) {
    PayToOpen* a = Spot(1);
    PayToOpen* pass = Spot(2);
    // The flag takes the spot out of the step's count on both sides: opening it triggers no check,
    // and a check made for another spot does not wait for it.
    pass->m_tutorialPass = true;
    AddStep({a, pass});
    AddStep({Spot(3)});
    stage->SetStageLv(1);
    pass->PayMoney(0);
    EXPECT_EQ(stage->StageLv, 1) << "opening it does not check the step";
    a->PayMoney(0);
    EXPECT_EQ(stage->StageLv, 2) << "and its being closed holds nothing up";
}

// Entries run in list order, each started by the Success() of the one before. With no spot in the
// step, the Success() of the last entry completes it and raises the level from 1 to 2.
TEST_F(StageProgressTest, AStepWithoutSpotsCompletesWhenItsEntriesHaveSucceeded) {
    HeldEntry* first = Entry();
    HeldEntry* second = Entry();
    AddStep({first, second});
    AddStep({Spot(1)});
    stage->SetStageLv(1);
    EXPECT_EQ(first->executed, 1);
    EXPECT_EQ(second->executed, 0) << "one entry after another";
    first->Success();
    EXPECT_EQ(second->executed, 1);
    EXPECT_EQ(stage->StageLv, 1);
    second->Success();
    EXPECT_EQ(stage->StageLv, 2);
}

TEST_F(StageProgressTest, AStepWhoseSpotsAreOpenAlreadyCompletesAtOnce) {
    PayToOpen* a = Spot(1);
    // The interaction is opened directly, not through a payment on the spot, so no opening of the
    // spot reports to the stage. SetStageLv has to find the step finished by itself, hide the spot
    // and go on to level 2.
    a->Interaction()->Initialize(true);
    AddStep({a});
    AddStep({Spot(2)});
    stage->SetStageLv(1);
    EXPECT_EQ(stage->StageLv, 2);
    EXPECT_FALSE(a->gameObject()->activeSelf());
}

TEST_F(StageProgressTest,
       TheLastSpotOpeningWhileAnEntryWaitsCompletesTheStepAndTheLateSuccessChangesNothing) {
    // The entry stands before the spot and is still waiting when the spot opens. Open spots alone
    // complete a step that has any, so the level moves on without it.
    HeldEntry* waiting = Entry();
    PayToOpen* a = Spot(1);
    HeldEntry* nextEntry = Entry();
    AddStep({waiting, a});
    AddStep({nextEntry, Spot(2)});
    stage->SetStageLv(1);
    a->PayMoney(0);
    EXPECT_EQ(stage->StageLv, 2);
    EXPECT_EQ(nextEntry->executed, 1);
    // This success belongs to step 1 while the stage is already at step 2. Were it taken as
    // progress of the current step, nextEntry would run a second time.
    waiting->Success();
    EXPECT_EQ(stage->StageLv, 2);
    EXPECT_EQ(nextEntry->executed, 1) << "the next step's entries do not start again";
}

TEST_F(StageProgressTest, CompletingTheLastStepStoresOneAboveTheScriptAndLaterChecksDoNothing) {
    PayToOpen* a = Spot(1);
    AddStep({a});
    stage->SetStageLv(1);
    a->PayMoney(0);
    EXPECT_EQ(stage->StageLv, 2);
    EXPECT_EQ(save().StageLv(), 2);
    // Counted after the only step has completed. Level 2 has no step behind it, so neither another
    // check nor setting that level again may add an event.
    size_t events = analytics->progressionEvents.size();
    stage->CheckStageProgress();
    stage->SetStageLv(2);
    EXPECT_EQ(stage->StageLv, 2);
    EXPECT_EQ(analytics->progressionEvents.size(), events);
}

TEST_F(StageProgressTest, TheStepsAnalyticsNameTheVariantAndStageInTwoDigitsAndTheStepInThree) {
    GameManager::instance()->CurrentStageNo = 2;
    PayToOpen* third = Spot(3);
    // The two empty steps only fill levels 1 and 2, so that the spot numbered 3 sits in the step
    // of level 3. In "002:003" the first 0 is the variant, 02 the stage and 003 the step.
    AddStep({});
    AddStep({});
    AddStep({third});
    AddStep({Spot(4)});
    stage->SetStageLv(3);
    third->PayMoney(0);
    EXPECT_TRUE(Has(analytics->progressionEvents, "Complete:002:003")) << "variant Default is 0";
    EXPECT_TRUE(Has(analytics->progressionEvents, "Start:002:004"));
    EXPECT_TRUE(Has(analytics->customEvents, "Clear;StageNo=002;Step=003"));
}

TEST_F(StageProgressTest, TheDeveloperShortcutOpensTheCurrentStepsSpotsAndMovesOn) {
    PayToOpen* a = Spot(1);
    PayToOpen* b = Spot(2);
    PayToOpen* c = Spot(3);
    AddStep({a, b});
    AddStep({c});
    AddStep({Spot(4)});
    stage->SetStageLv(1);
    stage->NextStepForEditor();
    EXPECT_TRUE(a->Open);
    EXPECT_TRUE(b->Open);
    EXPECT_TRUE(save().IsOpenInteraction(1));
    EXPECT_TRUE(save().IsOpenInteraction(2));
    // The level is read again after each step, so the step reached on the way opens too.
    EXPECT_TRUE(c->Open);
    // The script has three steps, and 4 is one above the last: a single call went through step 1
    // with two spots, step 2 with c, and the third step too.
    EXPECT_EQ(stage->StageLv, 4);
}

}  // namespace
}  // namespace sakanova
