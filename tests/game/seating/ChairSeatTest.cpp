// Chairs: a full plate pile turns dishes away, eating takes the tuning time shortened by the
// boost, the plate stays on the chair, and a freed chair takes the head of the waiting line.
#include <gtest/gtest.h>

#include "game/characters/CustomerContoller.h"
#include "game/characters/PathController.h"
#include "game/core/BuffManager.h"
#include "game/core/GameManager.h"
#include "game/save/UserDataManager.h"
#include "game/seating/ChairSeat.h"
#include "game/seating/CustomerTestSupport.h"
#include "game/stacks/ObjectStack.h"
#include "game/stage/StageTestSupport.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

// A plate pile whose fullness the test decides.
class TestPile : public ObjectStack {
  public:
    bool full = false;
    // Independent of the plates the pile holds, so full and cleared can be switched back and forth
    // without stacking anything.
    bool Max() const override { return full; }
};

class Chairs : public ::testing::Test {
  protected:
    // A bare chair without a table. Its serve action only counts calls, which shows whether
    // SetTargetFood let a dish through and lets the tests pass a null dish.
    Chairs() {
        GameManager::instance()->CurrentStage = s.stage;
        chair = f.Make("Chair", s.root->transform())->AddComponent<ChairSeat>();
        chair->m_no = 1;
        pile = f.Make("Plates", chair->transform())->AddComponent<TestPile>();
        chair->m_dishStack.Reset(pile);
        chair->Initialize([this](ChairSeat*, Sushibar_FoodObject*, bool) { ++served; });
    }
    // Puts a customer straight onto the chair with nothing on the bill, so no walk has to run
    // first.
    CustomerContoller* SeatOne() {
        CustomerContoller* c = test::MakeCustomer(f.engine.scene());
        c->Load_SetSeat(chair, 0);
        return c;
    }
    test::EngineFixture f;
    test::MiniStage s{f.engine};
    ChairSeat* chair = nullptr;
    TestPile* pile = nullptr;
    int served = 0;
};

TEST_F(Chairs, AFullPlatePileTurnsServedDishesAway) {
    SeatOne();
    chair->SetTargetFood(nullptr, true);
    EXPECT_EQ(served, 1);
    pile->full = true;
    chair->SetTargetFood(nullptr, true);
    EXPECT_EQ(served, 1) << "nothing is served while the pile is full";
    pile->full = false;
    chair->SetTargetFood(nullptr, true);
    EXPECT_EQ(served, 2) << "served again once the pile is cleared";
}

TEST_F(Chairs, EatingTakesTheEatTimeDividedByTheBoost) {
    struct Case {
        float boost;
        double notYet, done;  // seconds
    };
    // The windows close in on 4 s without a boost and on 4 / 2 = 2 s with a boost of 2, leaving
    // 0.1 s on either side for the frame step.
    for (const Case& c : {Case{1, 3.9, 4.1}, Case{2, 1.9, 2.1}}) {
        chair->m_speed = c.boost;
        CustomerContoller* guest = SeatOne();
        int before = guest->PayMoney();
        // With no table to do it, the test raises the flag itself; once the time is up the flag
        // has to be down again.
        chair->Eat = true;
        chair->Eating(PickupObjectType::Sushi01, {});
        EXPECT_TRUE(guest->GetAnimatorBool("Eat"));
        f.Seconds(c.notYet);
        EXPECT_TRUE(chair->Eat) << "boost " << c.boost;
        f.Seconds(c.done - c.notYet);
        EXPECT_FALSE(chair->Eat) << "boost " << c.boost;
        EXPECT_FALSE(guest->GetAnimatorBool("Eat"));
        EXPECT_GE(guest->PayMoney(), before);
        // Frees the chair, as the next case seats a new customer on the same one.
        chair->LeaveChair();
    }
}

TEST_F(Chairs, AFreedChairTakesTheHeadOfTheWaitingLineAndIsSavedAsTaken) {
    auto* path = f.Make("Paths", s.root->transform())->AddComponent<PathController>();
    PathData line;
    line.Routes.emplace_back(f.Make("Head", path->transform())->transform());
    path->m_watingRoute = {line};
    s.stage->pathController.Reset(path);
    path->Initialize();
    s.stage->SushibarOpen = true;
    CustomerContoller* waiting = test::MakeCustomer(f.engine.scene());
    // The customer is put into the slot directly, so the saved count is set by hand to match.
    // Leaving the line must bring it down to 0.
    UserDataManager::instance()->SetWaitCustomerCount(1);
    waiting->Load_SetSeat(path->FirstWaitingList(), 0);
    ASSERT_EQ(path->FirstWaitingList()->Customer.Get(), waiting) << "no chair free yet: it waits";

    // Nobody was sitting here; the call is made for what follows the freeing, when the chair
    // fetches the head of the line. It claims the customer at once, before any walking.
    chair->LeaveChair();

    EXPECT_EQ(chair->Customer.Get(), waiting) << "reserved for the head customer";
    EXPECT_EQ(waiting->CurTargetSet(), chair);
    EXPECT_FALSE(path->FirstWaitingList()->HasCustomer());
    EXPECT_EQ(UserDataManager::instance()->WaitCustomerCount(), 0);
    const std::vector<int>& seated = UserDataManager::instance()->GetSushibarCustomerList();
    // Stops the test here if the list is empty, before entry 0 is read.
    ASSERT_GE(seated.size(), 1u);
    EXPECT_EQ(seated[0], 0) << "the chair is saved as taken with nothing on the bill yet";
}

}  // namespace
}  // namespace sakanova
