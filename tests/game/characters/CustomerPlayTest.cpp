// Customers in the first restaurant: they arrive, queue, sit, eat, pay at the counter and
// leave, the save's lists always matching who stands where; and a restart puts the saved
// waiting, seated and paying customers back.
#include <gtest/gtest.h>

#include "game/characters/CustomerContoller.h"
#include "game/characters/NPCGenerateManager.h"
#include "game/characters/PathController.h"
#include "game/core/GameManager.h"
#include "game/progress/SushibarInteraction.h"
#include "game/save/UserDataManager.h"
#include "game/seating/ChairSeat.h"
#include "game/seating/CounterWaitingLine.h"
#include "game/seating/WaitingLine.h"
#include "game/stage/Stage.h"
#include "game/stations/CounterSeat.h"
#include "support/GameHarness.h"

namespace sakanova {
namespace {

Stage* Current() {
    return GameManager::instance()->CurrentStage;
}

ChairSeat* SeatedChair(Stage* stage) {
    for (const auto& ref : stage->chairSeats)
        if (ChairSeat* c = ref.Get(); c && c->Sit && c->Customer.Get() && !c->Eat) return c;
    return nullptr;
}

// The save's lists against the customers standing in the game.
void ExpectSaveMatchesTheRestaurant(Stage* stage, const char* when) {
    UserDataManager* user = UserDataManager::instance();
    NPCGenerateManager* gen = NPCGenerateManager::instance();
    int inLine = 0, paying = 0;
    for (const auto& ref : gen->m_useList) {
        CustomerContoller* c = ref.Get();
        if (!c) continue;
        bool lineBound =
            dynamic_cast<WaitingLine*>(c->CurSeat()) || dynamic_cast<WaitingLine*>(c->CurTargetSet());
        if (c->CustomerState() == CustomerState::Visit && lineBound &&
            !dynamic_cast<ChairSeat*>(c->CurTargetSet()))
            ++inLine;
        if (c->CustomerState() == CustomerState::Pay) ++paying;
    }
    EXPECT_EQ(user->WaitCustomerCount(), inLine) << when;
    EXPECT_EQ(static_cast<int>(user->GetWaitCounterCustomerList().size()), paying) << when;
    const std::vector<int>& seated = user->GetSushibarCustomerList();
    for (const auto& ref : stage->chairSeats) {
        ChairSeat* chair = ref.Get();
        if (!chair || chair->No() < 1) continue;
        bool saved = static_cast<size_t>(chair->No()) <= seated.size() &&
                     seated[static_cast<size_t>(chair->No() - 1)] >= 0;
        EXPECT_EQ(saved, chair->HasCustomer()) << when << ": chair " << chair->No();
    }
}

// The boss has paid for the first bar section: its chairs are there and the bar is open.
void OpenFirstBar(Stage* stage) {
    SushibarInteraction* first = nullptr;
    for (const auto& ref : stage->interactionList)
        if (auto* i = dynamic_cast<SushibarInteraction*>(ref.Get()); i && !first) first = i;
    ASSERT_NE(first, nullptr);
    first->Initialize(true);
    stage->RefreshSushibarLv();
    stage->OpenSushibar();
    ASSERT_GT(stage->GetChairCount(), 0) << "the first section brings chairs";
}

TEST(CustomerPlay, CustomersArriveSitEatPayAtTheCounterAndLeave) {
    test::GameHarness h;
    h.Start();
    ASSERT_TRUE(h.RunUntilInGame());
    Stage* stage = Current();
    ASSERT_NE(stage, nullptr);
    OpenFirstBar(stage);
    ASSERT_TRUE(
        h.RunUntil([&] { return SeatedChair(stage) != nullptr; }, 120, "a customer seated at the bar"));
    ExpectSaveMatchesTheRestaurant(stage, "someone seated");

    // The bar serves the seated customer dish after dish until it has had its fill.
    ChairSeat* chair = SeatedChair(stage);
    CustomerContoller* guest = chair->Customer.Get();
    int dishes = 0;
    while (chair->Customer.Get() == guest && dishes < 20) {
        chair->Eat = true;  // as the bar's hand-over does
        chair->Eating(PickupObjectType::Sushi01, {});
        EXPECT_TRUE(guest->GetAnimatorBool("Eat")) << "the customer eats";
        ASSERT_TRUE(h.RunUntil([&] { return !chair->Eat; }, 10, "the dish eaten"));
        ++dishes;
    }
    ASSERT_EQ(guest->CustomerState(), CustomerState::Pay) << "after " << dishes << " dishes";
    EXPECT_GT(guest->PayMoney(), 0);
    ExpectSaveMatchesTheRestaurant(stage, "one paying");

    PathController* path = stage->PathManager();
    CounterWaitingLine* till = path->FirstCounterWaitingList();
    ASSERT_NE(till, nullptr);
    ASSERT_TRUE(h.RunUntil([&] { return till->Customer.Get() == guest && guest->CurSeat() == till; }, 60,
                           "the guest at the head of the counter line"));
    ASSERT_NE(till->Counter, nullptr);
    EXPECT_EQ(till->Counter->m_currentPayCustomer.Get(), guest) << "the till knows who pays";
    till->Counter->CompletePay();
    EXPECT_EQ(guest->CustomerState(), CustomerState::Leave);
    EXPECT_TRUE(UserDataManager::instance()->GetWaitCounterCustomerList().empty());
    ASSERT_TRUE(h.RunUntil([&] { return !guest->gameObject()->activeSelf(); }, 60,
                           "the guest out and back in the pool"));
    ExpectSaveMatchesTheRestaurant(stage, "after paying");
}

TEST(CustomerPlay, ARestartPutsSavedCustomersBackWhereTheSaveSays) {
    test::GameHarness h;
    h.Start();
    ASSERT_TRUE(h.RunUntilInGame());
    NPCGenerateManager::instance()->GenerateNPC = false;
    UserDataManager* user = UserDataManager::instance();
    user->SetWaitCustomerCount(500);
    user->AddSushibarCustomer(2, 1200);
    user->AddSushibarCustomer(3, -1);
    user->AddWaitCounterCustomer(300);
    user->AddWaitCounterCustomer(400);

    GameManager::instance()->LoadStage(false);
    h.RunFor(0.3);  // the restaurant is built again a moment later
    Stage* stage = Current();
    ASSERT_NE(stage, nullptr);
    NPCGenerateManager::instance()->GenerateNPC = false;
    PathController* path = stage->PathManager();

    int slots = static_cast<int>(path->m_waitingLineList.size());
    EXPECT_EQ(user->WaitCustomerCount(), slots)
        << "a saved line longer than the line keeps the smaller count";
    int standing = 0;
    for (WaitingLine* slot : path->m_waitingLineList) standing += slot->HasCustomer() ? 1 : 0;
    EXPECT_EQ(standing, slots);

    ChairSeat* second = stage->chairSeats.size() > 1 ? stage->chairSeats[1].Get() : nullptr;
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second->Customer.Get(), nullptr) << "chair 2 seats its saved customer";
    EXPECT_TRUE(second->Sit);
    EXPECT_EQ(second->Customer.Get()->PayMoney(), 1200);
    EXPECT_EQ(second->Customer.Get()->CustomerState(), CustomerState::Eat);
    EXPECT_FALSE(stage->chairSeats[0].Get()->HasCustomer());
    EXPECT_FALSE(stage->chairSeats[2].Get()->HasCustomer());

    CounterWaitingLine* head = path->FirstCounterWaitingList();
    ASSERT_NE(head->Customer.Get(), nullptr);
    EXPECT_EQ(head->Customer.Get()->PayMoney(), 300);
    EXPECT_EQ(head->Customer.Get()->CustomerState(), CustomerState::Pay);
    ASSERT_NE(head->Next()->Customer.Get(), nullptr);
    EXPECT_EQ(head->Next()->Customer.Get()->PayMoney(), 400);

    NPCGenerateManager* gen = NPCGenerateManager::instance();
    EXPECT_EQ(gen->CustomerCount(), slots + 1) << "the counter's customers do not count against the cap";
    EXPECT_EQ(static_cast<int>(gen->m_useList.size()), slots + 3);
}

}  // namespace
}  // namespace sakanova
