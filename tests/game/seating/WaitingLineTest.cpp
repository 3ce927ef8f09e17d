// Waiting lines: who stands where, who walks where, and how the line moves up.
#include <gtest/gtest.h>

#include "game/characters/CustomerContoller.h"
#include "game/save/UserDataManager.h"
#include "game/seating/CounterWaitingLine.h"
#include "game/seating/CustomerTestSupport.h"
#include "game/seating/WaitingLine.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

class WaitingLines : public ::testing::Test {
  protected:
    CustomerContoller* Customer(engine::Vec3 at = engine::Vec3(0)) {
        return test::MakeCustomer(f.engine.scene(), at);
    }
    test::EngineFixture f;
    // Built from f's scene, so it must stay declared after f. Slots 0, 1 and 2 stand at x = 0, 1
    // and 2, with the head at 0.
    std::vector<WaitingLine*> line = test::MakeLine(f.engine.scene(), 3);
};

TEST_F(WaitingLines, AdvancingMovesTheNextCustomerUpAndRedirectsWalkersBehind) {
    CustomerContoller* first = Customer();
    CustomerContoller* second = Customer(engine::Vec3(1, 0, 0));
    CustomerContoller* walker = Customer(engine::Vec3(5, 0, 0));
    line[0]->SeatCustomer(first);
    second->Load_SetSeat(line[1], 0);
    line[2]->RegistIncommingList(walker);
    walker->SetSeatTarget(line[2], line[2]->transform()->position());

    // Called while first still holds slot 0: second takes over the slot, which empties slot 1, and
    // the walker bound for slot 2 is passed on to slot 1. A walker's entry in the slot's list and
    // its own target must change together, or the two would disagree about where it is going.
    line[0]->GetNextCustomer();

    EXPECT_EQ(line[0]->Customer.Get(), second) << "the head slot claims the next customer before it arrives";
    EXPECT_EQ(second->CurTargetSet(), line[0]);
    EXPECT_EQ(second->CurSeat(), nullptr);
    EXPECT_FALSE(line[1]->HasCustomer());
    EXPECT_TRUE(line[1]->IsContainsIncommingList(walker)) << "the walker behind moves one slot forward";
    EXPECT_EQ(walker->CurTargetSet(), line[1]);
    EXPECT_EQ(line[2]->IncommingCustomerCount(), 0);
}

TEST_F(WaitingLines, AdvancingPastAnEmptySlotMovesEveryWalkerOneSlotForward) {
    CustomerContoller* head = Customer();
    CustomerContoller* near = Customer(engine::Vec3(4, 0, 0));
    CustomerContoller* far = Customer(engine::Vec3(8, 0, 0));
    line[0]->SeatCustomer(head);
    // Neither walker is given a target here, so the targets found below were set by the advance
    // itself.
    line[1]->RegistIncommingList(near);
    line[2]->RegistIncommingList(far);

    // With nobody in slot 1 to claim, slot 0 ends up empty. Each walker moves a single step, so
    // far ends in slot 1 and not in slot 0.
    line[0]->GetNextCustomer();

    EXPECT_FALSE(line[0]->HasCustomer());
    EXPECT_TRUE(line[0]->IsContainsIncommingList(near));
    EXPECT_TRUE(line[1]->IsContainsIncommingList(far));
    EXPECT_EQ(near->CurTargetSet(), line[0]);
    EXPECT_EQ(far->CurTargetSet(), line[1]);
    EXPECT_EQ(line[2]->IncommingCustomerCount(), 0);
}

TEST_F(WaitingLines, TheFirstToArriveTakesTheSlotTheOthersGoBackOrOut) {
    struct Case {
        const char* what;
        size_t slot;
        bool sentBack;
    };
    const Case cases[] = {{"a slot with one behind sends them there", 1, true},
                          {"the last slot sends them out of the restaurant", 2, false}};
    for (const Case& c : cases) {
        WaitingLine* slot = line[c.slot];
        CustomerContoller* winner = Customer();
        CustomerContoller* other1 = Customer();
        CustomerContoller* other2 = Customer();
        for (CustomerContoller* w : {winner, other1, other2}) slot->RegistIncommingList(w);

        // The winner is on the list as well, so seating it must remove its own entry along with
        // the losers' for the count to reach 0.
        slot->SeatCustomer(winner);

        EXPECT_EQ(slot->Customer.Get(), winner) << c.what;
        EXPECT_EQ(winner->transform()->position(), slot->transform()->position()) << c.what;
        EXPECT_EQ(slot->IncommingCustomerCount(), 0) << c.what;
        for (CustomerContoller* o : {other1, other2}) {
            if (c.sentBack) {
                EXPECT_TRUE(line[c.slot + 1]->IsContainsIncommingList(o)) << c.what;
                EXPECT_EQ(o->CurTargetSet(), line[c.slot + 1]) << c.what;
            } else {
                EXPECT_EQ(o->CustomerState(), CustomerState::Leave) << c.what;
            }
        }
        slot->LeaveCustomer();
        // Both cases share one line, and slot 2 now lists the two walkers sent back, just where
        // the next case begins.
        if (c.sentBack) line[c.slot + 1]->m_incommingCustomerList.clear();
    }
}

TEST_F(WaitingLines, AWalkerTurnedAwayFromTheLastSlotIsNoLongerSavedAsWaiting) {
    struct Case {
        const char* what;
        size_t slot;
        // Out of 2 saved as waiting. The winner still stands in the line and counts; the loser
        // counts while it has a slot to go to and comes off when sent out.
        int savedAfter;
    };
    const Case cases[] = {{"sent on to the slot behind: still waiting", 1, 2},
                          {"sent out from the last slot", 2, 1}};
    UserDataManager* user = UserDataManager::instance();
    for (const Case& c : cases) {
        WaitingLine* slot = line[c.slot];
        CustomerContoller* winner = Customer();
        CustomerContoller* loser = Customer(engine::Vec3(6, 0, 0));
        for (CustomerContoller* w : {winner, loser}) {
            // As at the end of the visit route: registered, walking there, counted.
            slot->RegistIncommingList(w);
            w->SetSeatTarget(slot, slot->transform()->position());
        }
        // Set after both are registered, so a change seen below comes from SeatCustomer.
        user->SetWaitCustomerCount(2);

        slot->SeatCustomer(winner);

        EXPECT_EQ(user->WaitCustomerCount(), c.savedAfter) << c.what;
        slot->LeaveCustomer();
        // Slot 2 has nothing behind it: 2 + 1 is not below 3, so the clearing is skipped.
        if (c.slot + 1 < line.size()) line[c.slot + 1]->m_incommingCustomerList.clear();
    }
}

TEST_F(WaitingLines, OnlyTheHeadSlotKeepsAnEnterAction) {
    int calls = 0;
    auto action = [&calls](WaitingLine*) { ++calls; };
    // Initialised again with the same neighbours, this time with an action. Slot 1 is handed the
    // same action but has a slot ahead of it, so it must not keep it.
    line[0]->Initialize(nullptr, line[1], action);
    line[1]->Initialize(line[0], line[2], action);
    EXPECT_TRUE(static_cast<bool>(line[0]->m_enterAction));
    EXPECT_FALSE(static_cast<bool>(line[1]->m_enterAction));
    line[1]->SeatCustomer(Customer());
    EXPECT_EQ(calls, 0);
    line[0]->SeatCustomer(Customer());
    EXPECT_EQ(calls, 1);
}

TEST_F(WaitingLines, IncommingCheckDropsOnlyWalkersBoundElsewhere) {
    CustomerContoller* idle = Customer();  // neither a place nor a target
    CustomerContoller* coming = Customer();
    CustomerContoller* elsewhere = Customer();
    CustomerContoller* standingElsewhere = Customer();
    // One walker is bound for this slot, one for slot 2, and one already stands in slot 0. The
    // idle customer has nothing that contradicts its entry, so it has to stay.
    coming->SetSeatTarget(line[1], line[1]->transform()->position());
    elsewhere->SetSeatTarget(line[2], line[2]->transform()->position());
    standingElsewhere->Load_SetSeat(line[0], 0);
    for (CustomerContoller* c : {idle, coming, elsewhere, standingElsewhere}) line[1]->RegistIncommingList(c);
    line[1]->RegistIncommingList(coming);  // no duplicates
    EXPECT_EQ(line[1]->IncommingCustomerCount(), 4);

    line[1]->IncommingCheck();

    EXPECT_TRUE(line[1]->IsContainsIncommingList(idle));
    EXPECT_TRUE(line[1]->IsContainsIncommingList(coming));
    EXPECT_FALSE(line[1]->IsContainsIncommingList(elsewhere));
    EXPECT_FALSE(line[1]->IsContainsIncommingList(standingElsewhere));
}

TEST_F(WaitingLines, APayerGoesOnToTheEmptySlotAheadUnlessSomeoneNearerIsComing) {
    // The payer has reached slot 2 (at x = 2); slot 1 ahead is empty.
    struct Case {
        const char* what;
        float otherWalkerX;  // a walker heading for slot 1; < 0 for none
        bool goesOn;
    };
    // Slot 1 is at x = 1, so the payer at x = 2 is 1 away. A walker at 6 is 5 away and has to give
    // way; one at 1.2 is only 0.2 away and keeps its claim.
    const Case cases[] = {{"nobody else coming", -1, true},
                          {"a walker further away", 6, true},
                          {"a walker nearer to the slot", 1.2f, false}};
    for (const Case& c : cases) {
        // A new line for each case, since the check moves entries between the slots' lists.
        auto lines = test::MakeLine(f.engine.scene(), 3);
        CustomerContoller* payer = Customer(engine::Vec3(2, 0, 0));
        lines[2]->RegistIncommingList(payer);
        CustomerContoller* other = nullptr;
        if (c.otherWalkerX >= 0) {
            other = Customer(engine::Vec3(c.otherWalkerX, 0, 0));
            lines[1]->RegistIncommingList(other);
        }
        EXPECT_EQ(lines[2]->CheckPrevCustomerDistance(payer), c.goesOn) << c.what;
        if (c.goesOn) {
            EXPECT_TRUE(lines[1]->IsContainsIncommingList(payer)) << c.what;
            EXPECT_FALSE(lines[2]->IsContainsIncommingList(payer)) << c.what;
            EXPECT_EQ(payer->CurTargetSet(), lines[1]) << c.what;
            // The payer and the walker it overtook trade slots, so the walker keeps a place in the
            // line.
            if (other) {
                EXPECT_TRUE(lines[2]->IsContainsIncommingList(other)) << c.what << ": swapped back";
            }
        } else {
            EXPECT_TRUE(lines[2]->IsContainsIncommingList(payer)) << c.what;
        }
    }
    // A customer standing in the slot ahead blocks the move, with no walker there to compare
    // distances with.
    auto lines = test::MakeLine(f.engine.scene(), 2);
    lines[0]->SeatCustomer(Customer());
    EXPECT_FALSE(lines[1]->CheckPrevCustomerDistance(Customer())) << "the slot ahead is taken";
}

}  // namespace
}  // namespace sakanova

namespace sakanova {
namespace {

TEST(CounterLine, APayerBehindAnEmptySlotDropsAStaleWalkerOnlyAfterFiveSecondsThenMovesUp) {
    test::EngineFixture f;
    auto line = test::MakeLine<CounterWaitingLine>(f.engine.scene(), 3);
    CustomerContoller* payer = test::MakeCustomer(f.engine.scene(), engine::Vec3(1, 0, 0));
    // The bill of 300 is what makes the restored customer a payer; the state is checked before the
    // timing starts.
    payer->Load_SetSeat(line[1], 300);
    ASSERT_EQ(payer->CustomerState(), CustomerState::Pay);
    CustomerContoller* stale = test::MakeCustomer(f.engine.scene(), engine::Vec3(9, 0, 9));
    // Listed at slot 0 and then sent to slot 2, it leaves an entry behind that holds the payer
    // back from the empty head slot.
    line[0]->RegistIncommingList(stale);
    stale->SetSeatTarget(line[2], line[2]->transform()->position());  // heading elsewhere now

    // 4.9 s is just short of the limit, and the further 0.3 s makes 5.2, just past it. Dropping
    // the walker and moving the payer up must both happen in that short second stretch.
    f.Seconds(4.9);
    EXPECT_TRUE(line[0]->IsContainsIncommingList(stale)) << "kept while the payer has waited under 5 s";
    EXPECT_EQ(line[1]->Customer.Get(), payer);
    f.Seconds(0.3);
    EXPECT_FALSE(line[0]->IsContainsIncommingList(stale));
    // The payer cannot walk in this test, so its claim on the slot and its target are checked, not
    // its position.
    EXPECT_EQ(line[0]->Customer.Get(), payer) << "the empty slot ahead pulls the payer forward";
    EXPECT_EQ(payer->CurTargetSet(), line[0]);
}

}  // namespace
}  // namespace sakanova
