// Customers in the first restaurant: they arrive, queue, sit, eat what the boss cooks onto
// the belt, pay him at the till and leave, the save's lists matching who stands where at
// every second; and a restart puts the saved waiting, seated and paying customers back.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/render/WorldText.h"
#include "game/characters/CharacterMeshRenderer.h"
#include "game/characters/CustomerContoller.h"
#include "game/characters/NPCGenerateManager.h"
#include "game/characters/PathController.h"
#include "game/characters/PlayerController.h"
#include "game/core/GameManager.h"
#include "game/effects/Effect_GainMoney.h"
#include "game/progress/SushibarInteraction.h"
#include "game/save/UserDataManager.h"
#include "game/seating/ChairSeat.h"
#include "game/seating/CounterWaitingLine.h"
#include "game/seating/VisitLine.h"
#include "game/seating/WaitingLine.h"
#include "game/stacks/MoneyObjectStack.h"
#include "game/stacks/ObjectStack.h"
#include "game/stacks/PickupObjectManager.h"
#include "game/stage/Stage.h"
#include "game/stations/ChefSeat.h"
#include "game/stations/CounterSeat.h"
#include "support/GameHarness.h"
#include "support/StickPilot.h"

namespace sakanova {
namespace {

Stage* Current() {
    return GameManager::instance()->CurrentStage;
}

bool IsBarLine(const CustomerSeat* seat) {
    return dynamic_cast<const WaitingLine*>(seat) && !dynamic_cast<const CounterWaitingLine*>(seat);
}

// The save's lists against the customers standing in the game: the bar's waiting line
// counts everyone standing in it or walking to it, the counter's list holds the bill of
// everyone on the way to pay, and every taken chair is saved with its customer's bill.
void ExpectSaveMatchesTheRestaurant(Stage* stage, const std::string& when) {
    UserDataManager* user = UserDataManager::instance();
    NPCGenerateManager* gen = NPCGenerateManager::instance();
    int inLine = 0;
    std::multiset<int> paying;
    for (const auto& ref : gen->m_useList) {
        CustomerContoller* c = ref.Get();
        if (!c || !c->gameObject()->activeSelf()) continue;
        // One sent to a chair still remembers its slot until it sits down; it is out of the line.
        CustomerSeat* target = c->CurTargetSet();
        if (c->CustomerState() == CustomerState::Visit &&
            (IsBarLine(target) || (!target && IsBarLine(c->CurSeat()))))
            ++inLine;
        if (c->CustomerState() == CustomerState::Pay) paying.insert(c->PayMoney());
    }
    EXPECT_EQ(user->WaitCustomerCount(), inLine) << when;
    const std::vector<int>& bills = user->GetWaitCounterCustomerList();
    EXPECT_EQ(std::multiset<int>(bills.begin(), bills.end()), paying) << when;
    const std::vector<int>& seated = user->GetSushibarCustomerList();
    for (const auto& ref : stage->chairSeats) {
        ChairSeat* chair = ref.Get();
        if (!chair || chair->No() < 1) continue;
        size_t i = static_cast<size_t>(chair->No() - 1);
        int saved = i < seated.size() ? seated[i] : -1;
        CustomerContoller* guest = chair->Customer.Get();
        EXPECT_EQ(saved >= 0, guest != nullptr) << when << ": chair " << chair->No();
        if (guest && saved >= 0) {
            EXPECT_EQ(saved, guest->PayMoney()) << when << ": chair " << chair->No();
        }
    }
}

// The first restaurant as a save leaves it after three steps: the first fishing place, the
// first bar section and the counter bought, the bar open. The restaurant is built again
// from it, as on a restart.
Stage* FirstBarOpenFromTheSave(test::GameHarness& h) {
    h.Start();
    if (!h.RunUntilInGame()) return nullptr;
    UserDataManager* user = UserDataManager::instance();
    for (int no : {1, 11, 21}) user->SetOpenInteraction(no);
    user->SetStageLv(4);
    GameManager::instance()->LoadStage(false);
    Stage* stage = nullptr;
    h.RunUntil(
        [&] {
            stage = Current();
            return stage && stage->SushibarOpen;
        },
        5, "the first bar open again");
    return stage;
}

TEST(CustomerPlay, CustomersEatWhatTheChefPutsOnTheBeltPayTheBossAtTheTillAndLeave) {
    test::GameHarness h;
    Stage* stage = FirstBarOpenFromTheSave(h);
    ASSERT_NE(stage, nullptr);
    ASSERT_EQ(stage->GetChairCount(), 4) << "the first section's chairs";
    PlayerController* boss = stage->PlayerController();
    ChefSeat* chef = stage->chefSeats[0].Get();
    CounterSeat* till = stage->GetCounterSeat(1);
    ASSERT_TRUE(chef && till && till->MoneyStack());
    ASSERT_TRUE(chef->gameObject()->activeInHierarchy());
    PathController* path = stage->PathManager();
    PickupObjectManager* items = PickupObjectManager::instance();
    UserDataManager* user = UserDataManager::instance();

    // What happened to every customer seen, and the plates the chairs keep.
    std::set<CustomerContoller*> arrived, ate, queued, paid, gone;
    // How they look: the clips their bodies play, their clothes, the price over an eater.
    std::set<std::string> clips;
    std::set<std::vector<float>> clothes;
    std::set<std::string> pricesOverEaters;
    bool goneAtARouteStart = true;
    int cooked = 0, frames = 0;
    const int kDishes = 14;
    auto watch = [&] {
        for (const auto& ref : NPCGenerateManager::instance()->m_useList) {
            CustomerContoller* c = ref.Get();
            if (!c || !c->gameObject()->activeSelf()) continue;
            arrived.insert(c);
            if (c->GetAnimatorBool("Eat")) ate.insert(c);
            if (engine::Animator* body = c->Animator()) clips.insert(body->currentClipName());
            if (auto* mesh = c->GetComponentInChildren<CharacterMeshRenderer>())
                if (auto look = mesh->SlotColors(0))
                    clothes.insert({look->_BaseColor.r, look->_BaseColor.g, look->_BaseColor.b});
            if (c->CharacterState() == CharacterState::Seat)
                for (Effect_GainMoney* price : h.engine().scene().FindObjectsOfType<Effect_GainMoney>())
                    if (auto* text = price->GetComponentInChildren<engine::WorldText>();
                        text && glm::length(price->transform()->position() - c->transform()->position()) < 2)
                        pricesOverEaters.insert(text->text);
            if (c->CustomerState() == CustomerState::Pay) queued.insert(c);
            if (c->CustomerState() == CustomerState::Leave && queued.count(c)) paid.insert(c);
        }
        for (CustomerContoller* c : paid) {
            if (c->gameObject()->activeSelf() || gone.count(c)) continue;
            gone.insert(c);
            bool atStart = false;
            for (VisitLine* start : path->m_customerRouteStarts)
                atStart |= glm::length(c->transform()->position() - start->transform()->position()) < 0.5f;
            goneAtARouteStart &= atStart;
        }
        if (++frames % 60 == 0) ExpectSaveMatchesTheRestaurant(stage, std::to_string(frames / 60) + " s");
    };
    // The cook's pile is refilled the way carriers do it, up to kDishes raw fish in all.
    auto feedTheChef = [&] {
        auto* pile = chef->ObjectStack();
        while (cooked < kDishes && pile && !pile->Max()) {
            pile->AddStack(items->CreatePickupObject(PickupObjectType::Fish01), true);
            ++cooked;
        }
    };
    auto plates = [&] {
        int n = 0;
        for (const auto& ref : stage->chairSeats)
            if (ChairSeat* c = ref.Get(); c && c->ObjectStack()) n += c->ObjectStack()->StackCount();
        return n;
    };

    test::StickPilot walk(h, stage);
    // The boss walks to the first chef seat by the stick, sits down and cooks.
    engine::Vec3 chefSpot = chef->WorkerTransform()->position();
    ASSERT_TRUE(h.RunUntil(
        [&] {
            watch();
            feedTheChef();
            if (chef->Worker.Get() == boss) return true;
            walk.Step(chefSpot, 0.15f);
            return false;
        },
        60, "the boss seated at the first chef seat"));
    walk.Stand();

    // He cooks until the fish are used up and a customer is on the way to pay.
    ASSERT_TRUE(h.RunUntil(
        [&] {
            watch();
            feedTheChef();
            return cooked == kDishes && chef->StackCount() == 0 && !chef->IsCooking() && !queued.empty();
        },
        180, "every fish cooked and a customer queueing to pay"));
    EXPECT_FALSE(arrived.empty());
    EXPECT_FALSE(ate.empty()) << "customers ate what passed on the belt";

    // Then he walks to the till by the stick and takes the payments.
    engine::Vec3 tillSpot = till->WorkerTransform()->position();
    ASSERT_TRUE(h.RunUntil(
        [&] {
            watch();
            if (till->Worker.Get() == boss) return true;
            walk.Step(tillSpot, 0.15f);
            return false;
        },
        60, "the boss seated at the till"));
    walk.Stand();
    ASSERT_TRUE(h.RunUntil(
        [&] {
            watch();
            return gone.size() >= 2 && till->MoneyStack()->StackCount() > 0;
        },
        300 - frames / 60.0, "two paying customers out through a route start and money on the pile"));

    EXPECT_TRUE(clips.count("walk") && clips.count("seat") && clips.count("eat"))
        << "customers walk, sit and eat";
    EXPECT_GE(clothes.size(), 3u) << "customers wear different colours";
    const std::vector<NPCColor>& table = NPCGenerateManager::instance()->npcColors;
    EXPECT_EQ(table.size(), 8u) << "the main scene's clothes table";
    for (const std::vector<float>& worn : clothes)
        EXPECT_TRUE(std::any_of(table.begin(), table.end(), [&](const NPCColor& row) {
            return row.MainColor.r == worn[0] && row.MainColor.g == worn[1] && row.MainColor.b == worn[2];
        })) << "clothes from the table";
    EXPECT_TRUE(pricesOverEaters.count("$10")) << "the mackerel's price shows over the customer who ate it";
    EXPECT_TRUE(goneAtARouteStart) << "customers leave through a customer route start";
    EXPECT_GT(plates(), 0) << "the eaten dishes' plates stay on the chairs";
    EXPECT_GT(user->GetMoneyStack(-1), 0) << "the save counts the counter's bundles";
    const std::vector<std::string>& played = h.engine().services().audio->played;
    EXPECT_GE(static_cast<size_t>(std::count(played.begin(), played.end(), "Seat")), ate.size())
        << "the seat sound each time a waiting customer is sent to a chair";
    ExpectSaveMatchesTheRestaurant(stage, "at the end");
}

TEST(CustomerPlay, ARestartPutsSavedCustomersBackWhereTheSaveSays) {
    test::GameHarness h;
    h.Start();
    ASSERT_TRUE(h.RunUntilInGame());
    NPCGenerateManager::instance()->GenerateNPC = false;
    UserDataManager* user = UserDataManager::instance();
    // Customers sit only on chairs whose bar section is open: the one of chair 2 is bought.
    for (const auto& ref : Current()->interactionList)
        if (auto* section = dynamic_cast<SushibarInteraction*>(ref.Get()))
            for (const auto& chair : section->Chairs())
                if (chair.Get() && chair.Get()->No() == 2) user->SetOpenInteraction(section->No());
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

// A whole waiting line giving up at once walks out by the restaurant's one door together:
// every one of them gets out and goes back to the pool. (Figures reaching the door together
// used to stop a body's width from it, pushing each other, and never got out.)
TEST(CustomerPlay, AWholeLineLeavingAtOnceAllGetOutByTheDoor) {
    test::GameHarness h;
    h.Start();
    ASSERT_TRUE(h.RunUntilInGame());
    NPCGenerateManager::instance()->GenerateNPC = false;
    UserDataManager::instance()->SetWaitCustomerCount(500);
    GameManager::instance()->LoadStage(false);
    h.RunFor(0.3);
    Stage* stage = Current();
    ASSERT_NE(stage, nullptr);
    NPCGenerateManager* gen = NPCGenerateManager::instance();
    gen->GenerateNPC = false;
    std::vector<CustomerContoller*> line;
    for (WaitingLine* slot : stage->PathManager()->m_waitingLineList)
        if (CustomerContoller* c = slot->Customer.Get()) line.push_back(c);
    ASSERT_GE(line.size(), 4u);
    for (WaitingLine* slot : stage->PathManager()->m_waitingLineList) slot->LeaveCustomer();
    for (CustomerContoller* c : line) c->LeaveRestaurant();
    auto out = [&] {
        return std::none_of(line.begin(), line.end(),
                            [](CustomerContoller* c) { return c->gameObject()->activeSelf(); });
    };
    EXPECT_TRUE(h.RunUntil(out, 60, "the whole line out of the door"));
    int stuck = 0;
    for (CustomerContoller* c : line) stuck += c->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(stuck, 0) << "customers still short of the door";
}

}  // namespace
}  // namespace sakanova
