// A customer's bill after each dish: when it stays seated, when it queues to pay and when it
// walks straight out.
#include <gtest/gtest.h>

#include "game/characters/CustomerContoller.h"
#include "game/characters/NPCGenerateManager.h"
#include "game/characters/PathController.h"
#include "game/core/GameManager.h"
#include "game/save/UserDataManager.h"
#include "game/seating/ChairSeat.h"
#include "game/seating/CounterWaitingLine.h"
#include "game/seating/CustomerTestSupport.h"
#include "game/stage/StageTestSupport.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

TEST(CustomerBill, TheLastDishSendsTheCustomerToPayOrOutOrKeepsItSeated) {
    // One row is one way the bill can end after the guest's first dish; counterList is the
    // expected length of the saved counter queue.
    struct Case {
        const char* what;
        int price;
        bool counterFull;
        bool staysSeated;
        CustomerState state;
        int savedBill;  // −1: the chair is saved as free
        size_t counterList;
    };
    // In the full counter row the queue length is still 0: the customer blocking the slot is
    // seated on it directly, and the guest under test never joins the queue.
    const Case cases[] = {
        {"a bill and a free counter slot: off to pay", 100, false, false, CustomerState::Pay, -1, 1},
        {"no counter slot free: keeps the chair and its bill", 100, true, true, CustomerState::Eat, 100, 0},
        {"nothing to pay: straight out", 0, false, false, CustomerState::Leave, -1, 0},
    };
    for (const Case& c : cases) {
        test::EngineFixture f;
        test::MiniStage s{f.engine};
        GameManager::instance()->CurrentStage = s.stage;
        // A single price, so each tuna dish adds exactly c.price to the bill.
        s.stage->tunaMoneyList = {c.price};
        auto* path = f.Make("Paths", s.root->transform())->AddComponent<PathController>();
        PathData counter, exit;
        counter.Routes.emplace_back(f.Make("Till", path->transform())->transform());
        exit.Routes.emplace_back(f.Make("Door", path->transform())->transform());
        path->m_watingCounterRoute = {counter};
        path->m_customerVisitRoutes = {exit};
        // The stage gets its path controller before Initialize runs, and the routes are filled in
        // before that too, as the counter slot used below comes from them.
        s.stage->pathController.Reset(path);
        path->Initialize();
        // The counter route has one point, so one seated customer is enough to leave no slot free.
        if (c.counterFull)
            path->FirstCounterWaitingList()->SeatCustomer(test::MakeCustomer(f.engine.scene()));
        auto* chair = f.Make("Chair", s.root->transform())->AddComponent<ChairSeat>();
        // Chair numbers start at 1 while the saved list starts at 0, so chair 2 is entry [1] in
        // the checks below.
        chair->m_no = 2;
        CustomerContoller* guest = test::MakeCustomer(f.engine.scene());
        guest->Load_SetSeat(chair, 0);
        // With a minimum of one dish, the first dish is already the one that decides between
        // paying, leaving and staying.
        ASSERT_EQ(guest->EatFoodMinimumCount(), 1) << c.what;
        UserDataManager* user = UserDataManager::instance();

        // The result of EatFood tells whether the guest is still in the chair afterwards.
        EXPECT_EQ(guest->EatFood(PickupObjectType::Tunadish), c.staysSeated) << c.what;

        EXPECT_EQ(guest->PayMoney(), c.price) << c.what;
        EXPECT_EQ(guest->CustomerState(), c.state) << c.what;
        ASSERT_GE(user->GetSushibarCustomerList().size(), 2u) << c.what;
        EXPECT_EQ(user->GetSushibarCustomerList()[1], c.savedBill) << c.what;
        EXPECT_EQ(user->GetWaitCounterCustomerList().size(), c.counterList) << c.what;
        // The guest has just set off, so the slot must already be its target and list it as
        // incoming; otherwise the place would not be held during the walk.
        if (c.state == CustomerState::Pay) {
            EXPECT_EQ(guest->CurTargetSet(), path->FirstCounterWaitingList()) << c.what;
            EXPECT_TRUE(path->FirstCounterWaitingList()->IsContainsIncommingList(guest)) << c.what;
        }
        if (c.staysSeated) {
            // Every further dish is added to the bill and the counter is looked for again.
            EXPECT_TRUE(guest->EatFood(PickupObjectType::Tunadish)) << c.what;
            // The counter is still full, so the second dish takes the bill from 100 to 200, and
            // the saved bill must follow it.
            EXPECT_EQ(guest->PayMoney(), 2 * c.price) << c.what;
            EXPECT_EQ(user->GetSushibarCustomerList()[1], 2 * c.price) << c.what;
        }
        // Runs inside the loop, while this case's scene still exists and before the next case
        // builds its own.
        NPCGenerateManager::instance()->Clear();
    }
}

}  // namespace
}  // namespace sakanova
