// The restaurant rebuilt from a save against that save: a faithful restore shows no
// difference, and every kind of record the restaurant is rebuilt from is caught when it
// disagrees with what stands in the game.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "game/characters/NPCGenerateManager.h"
#include "game/core/GameManager.h"
#include "game/save/SaveTestSupport.h"
#include "game/save/UserDataManager.h"
#include "game/session/SaveConsistency.h"
#include "game/stacks/CookObjectStack.h"
#include "game/stage/Stage.h"
#include "game/stations/ChefSeat.h"

namespace sakanova {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The first restaurant fully open, with goods and customers in every place the save keeps;
// every chair is taken, so the line stays where it is.
constexpr const char* kBusyRestaurant = R"({
    "StageLv": 16, "OpenInteractionList": [1, 2, 3, 11, 12, 13, 21, 31],
    "MoneyStackCount": 6, "DishStackList": [1, 0, 2], "RailFoodList": [50, 50, 51],
    "WaitCustomerCount": 2, "SushibarCustomerList": [0, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40],
    "WaitCounterCustomerList": [120, 80], "FishingStackCountList": [3, 1],
    "CookIngredientsTypeList": [0], "CookIngredientsCountList": [2]})";

// Each test begins with the busy restaurant already rebuilt and open: the record goes into the
// prefs, the session starts from it, and `stage` points at what came out. A test can then alter a
// copy of the record, the save in memory or the store, and see which differences are reported.
class SaveConsistencyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        f.PutJson(UserDataManager::StageKey(0), kBusyRestaurant);
        ASSERT_TRUE(f.h.session->Start());
        ASSERT_TRUE(f.h.RunUntilInGame());
        // The cases below expect exactly 2 customers in line, a count that a newly generated one
        // could upset.
        NPCGenerateManager::instance()->GenerateNPC = false;  // only the saved customers
        stage = f.game().CurrentStage;
        ASSERT_NE(stage, nullptr);
    }
    // Refers to the record the save manager itself holds, so a test that wants to change it takes
    // a copy first.
    const StageData& Record() { return *f.save().GetStageData(0); }

    test::SaveFixture f;
    // Not owned, and outdated by a reload: a test that calls LoadStage has to fetch it again.
    Stage* stage = nullptr;
};

TEST_F(SaveConsistencyTest, TheRestoredRestaurantMatchesItsSaveInMemoryAndInTheStore) {
    EXPECT_THAT(SaveConsistency::CheckInPlay(), IsEmpty());
    EXPECT_THAT(SaveConsistency::CheckStored(f.prefs()), IsEmpty());
}

// Every case alters its own copy and must yield exactly one difference, so a change that is missed
// fails the test, and so does one that is reported twice.
TEST_F(SaveConsistencyTest, EveryKindOfRecordThatDisagreesIsNamed) {
    struct Case {
        const char* what;
        std::function<void(UserData&, StageData&)> change;
        const char* said;
    };
    // Lists count from 0 and the messages from 1, so DishStackList[2] is chair 3. In
    // SushibarCustomerList 0 or more is the bill of a seated customer and -1 an empty chair;
    // cutting the list to 11 entries makes chair 12 count as empty too. Counter bills are reported
    // in ascending order, the saved [120, 80] as [80, 120].
    const Case cases[] = {
        {"a closed interaction", [](UserData&, StageData& s) { std::erase(s.OpenInteractionList, 12); },
         "interaction 12 is open in the game but closed in the save"},
        {"an earlier step", [](UserData&, StageData& s) { s.StageLv = 9; },
         "the script is at step 16 in the game but at step 9 in the save"},
        {"other money", [](UserData& u, StageData&) { u.Money += 5; }, "money"},
        {"a fish more", [](UserData&, StageData& s) { s.FishingStackCountList[0] = 4; },
         "fishing place 1 has 3 fish on its pile, the save 4"},
        {"other ingredients", [](UserData&, StageData& s) { s.CookIngredientsCountList[0] = 1; },
         "ingredients at the chefs"},
        {"a dish more", [](UserData&, StageData& s) { s.RailFoodList.push_back(52); }, "dishes on the bar"},
        {"a plate less", [](UserData&, StageData& s) { s.DishStackList[2] = 1; },
         "chair 3 has 2 plates, the save 1"},
        {"other bundles", [](UserData&, StageData& s) { s.MoneyStackCount = 2; },
         "the counter's money pile shows 6 bundles, the save counts 2"},
        {"an empty chair", [](UserData&, StageData& s) { s.SushibarCustomerList[3] = -1; },
         "chair 4 has a customer the save does not seat"},
        {"a chair the save lost", [](UserData&, StageData& s) { s.SushibarCustomerList.resize(11); },
         "chair 12 has a customer the save does not seat"},
        {"another bill", [](UserData&, StageData& s) { s.SushibarCustomerList[1] = 301; },
         "chair 2: the customer owes 300, the save 301"},
        {"a longer line", [](UserData&, StageData& s) { s.WaitCustomerCount = 3; },
         "2 customers wait in line for the bar, the save counts 3"},
        {"other counter bills", [](UserData&, StageData& s) { s.WaitCounterCustomerList = {120}; },
         "the counter line's bills are [80, 120] in the game, [120] in the save"},
    };
    UserDataManager* save = UserDataManager::instance();
    for (const Case& c : cases) {
        UserData user = save->GetUserData();
        StageData record = Record();
        c.change(user, record);
        // Money is passed from the manager rather than from the copy, so the 5 added to the copy
        // sets the two sides apart.
        auto said = SaveConsistency::Compare(*stage, user, record, save->Money());
        ASSERT_EQ(said.size(), 1u) << c.what << ": " << ::testing::PrintToString(said);
        EXPECT_THAT(said[0], HasSubstr(c.said)) << c.what;
    }
}

TEST_F(SaveConsistencyTest, TheStoreIsCheckedAsItIsNotAsTheGameHoldsIt) {
    UserDataManager* save = UserDataManager::instance();
    save->SetSaveInterval(5);
    save->SaveStageData(true);
    save->RemoveSushibarCustomer(2);  // held back: within the save interval of the last write
    auto seated = ::testing::Contains(HasSubstr("chair 2 has a customer the save does not seat"));
    // Only the save has let the customer go; on the stage he still sits at chair 2.
    EXPECT_THAT(SaveConsistency::CheckInPlay(), seated);
    EXPECT_THAT(SaveConsistency::CheckStored(f.prefs()), IsEmpty()) << "a restart would not see it yet";
    // Passing true writes at once despite the interval of 5, and the removal reaches the store.
    save->SaveStageData(true);
    EXPECT_THAT(SaveConsistency::CheckStored(f.prefs()), seated);
}

TEST_F(SaveConsistencyTest, AFishOnAChoppingBoardWhenTheGameEndedIsOnTheBoardAgain) {
    // Full piles at both chefs and one fish more: the one that was being cooked, still
    // counted by the save until its dish is done.
    UserDataManager* save = UserDataManager::instance();
    int room = 0;
    for (const auto& ref : stage->chefSeats)
        if (ChefSeat* chef = ref.Get(); chef && chef->gameObject()->activeInHierarchy())
            room += CookObjectStack::Capacity();
    ASSERT_GT(room, 0);
    // Aims at one more than all the piles can take together. empty() is asked first so that entry
    // 0 is read only when there is one.
    while (save->GetCookIngredientsTypeCount().empty() || save->GetCookIngredientsTypeCount()[0] < room + 1)
        save->AddCookIngredientsCount(0);
    save->SaveStageData(true);

    // Builds the restaurant anew from the save just written; the old `stage` pointer must not be
    // used after this.
    f.game().LoadStage(false);
    f.h.RunFor(0.3);  // the restaurant is built again a moment later
    stage = f.game().CurrentStage;
    ASSERT_NE(stage, nullptr);
    int onBoards = 0;
    for (const auto& ref : stage->chefSeats)
        if (ChefSeat* chef = ref.Get(); chef && chef->CookedFish()) ++onBoards;
    // Of the room + 1 saved fish the piles take room, which leaves exactly one for a board.
    EXPECT_EQ(onBoards, 1);
    EXPECT_THAT(SaveConsistency::CheckInPlay(), IsEmpty());
}

TEST_F(SaveConsistencyTest, AnUnreadableStoredRecordIsADifferenceOfItsOwn) {
    f.prefs().SetString(UserDataManager::StageKey(0), "not a record");
    auto said = SaveConsistency::CheckStored(f.prefs());
    // An unreadable record gives this one message and no piece by piece differences.
    ASSERT_EQ(said.size(), 1u);
    EXPECT_THAT(said[0], HasSubstr("the stored StageData0 cannot be read"));
}

}  // namespace
}  // namespace sakanova
