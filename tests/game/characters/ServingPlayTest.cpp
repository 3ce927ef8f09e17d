// Serving staff on the first restaurant: two hired servers keeping fish and plates moving for
// ten minutes with the books balanced, how the serving controller picks piles for several
// servers at once, and the walking rules (re-targeting, getting unstuck, arriving, leaving).
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>

#include <filesystem>
#include <map>
#include <set>

// The carried pile is complete before the figures that hold one.
#include "game/stacks/Stack.h"

#include "engine/nav/NavAgent.h"
#include "engine/prefs/SaveCipherKey.h"
#include "engine/scene/GameObject.h"
#include "game/characters/HireWorkerController.h"
#include "game/characters/NPCGenerateManager.h"
#include "game/characters/ServingController.h"
#include "game/characters/ServingWorkerController.h"
#include "game/core/GameManager.h"
#include "game/core/PlayStats.h"
#include "game/core/VariableManager.h"
#include "game/progress/HireInteraction.h"
#include "game/progress/PayToOpen.h"
#include "game/save/SaveCodec.h"
#include "game/save/SaveTestSupport.h"
#include "game/seating/ChairSeat.h"
#include "game/session/SaveConsistency.h"
#include "game/stacks/ChairDishObjectStack.h"
#include "game/stacks/CookObjectStack.h"
#include "game/stacks/DishObjectStack.h"
#include "game/stacks/FishObjectStack.h"
#include "game/stacks/PickupObject.h"
#include "game/stacks/PickupObjectManager.h"
#include "game/stage/Stage.h"
#include "game/stations/CounterSeat.h"
#include "support/GameHarness.h"

namespace sakanova {
namespace {

using Vec3 = engine::Vec3;

// Every station of the first restaurant open, its fishers, cooks and cashier hired and both
// servers: the boss has nothing left to do but watch.
constexpr const char* kStaffedRestaurant =
    R"({"StageLv": 14, "OpenInteractionList": [1, 2, 3, 11, 12, 13, 21, 31, 41, 42, 43, 51, 52, 61, 71, 72]})";
// The bar, one fishing place, the counter and the washer; nobody hired.
constexpr const char* kBareRestaurant = R"({"StageLv": 6, "OpenInteractionList": [1, 11, 12, 21, 31]})";

// Starts a whole game from a stage record and gives the tests handles to its servers and piles.
// StartWith comes first, because the other helpers read the stage and controller it sets. Tests
// about a single decision then call QuietServers, make their own server with TestServer, and set
// up the piles with EmptyServedPiles and Fill before asking the controller or letting time run.
class ServingPlay : public ::testing::Test, public test::SaveFixture {
  protected:
    void StartWith(const std::string& stageRecord) {
        PutJson(UserDataManager::StageKey(0), stageRecord);
        ASSERT_TRUE(h.session->Start());
        ASSERT_TRUE(h.RunUntilInGame());
        stage = GameManager::instance()->CurrentStage;
        ASSERT_NE(stage, nullptr);
        controller = stage->ServingController();
        ASSERT_NE(controller, nullptr);
    }
    // Finds the hire interaction behind a target key. The result is null when the key has no
    // target, the target has no PayToOpen, or its interaction is of another kind.
    HireInteraction* Hire(const char* key) {
        engine::Transform* t = stage->GetTarget(key);
        PayToOpen* spot = t ? t->gameObject()->GetComponent<PayToOpen>() : nullptr;
        return spot ? dynamic_cast<HireInteraction*>(spot->Interaction()) : nullptr;
    }
    // Picks the servers out of all the staff figures in use. The cast gives null for other kinds
    // of staff and for an empty reference, so both are skipped.
    std::vector<ServingWorkerController*> Servers() {
        std::vector<ServingWorkerController*> out;
        for (const auto& ref : NPCGenerateManager::instance()->m_useNpcList)
            if (auto* s = dynamic_cast<ServingWorkerController*>(ref.Get())) out.push_back(s);
        return out;
    }
    // Servers that only do what the test tells them: every server's own update is switched off.
    void QuietServers() {
        // This reaches just the servers that exist now. One hired afterwards runs as usual, which
        // is why TestServer switches its own off.
        for (ServingWorkerController* s : Servers()) s->SetEnabled(false);
    }
    // A new server of the restaurant's, at home by the first serving spot, its update off.
    ServingWorkerController* TestServer() {
        auto* s = dynamic_cast<ServingWorkerController*>(
            NPCGenerateManager::instance()->HireNPC(CharacterType::Serving, false));
        // The ASSERT macros need a function returning void, so a failed hire is recorded with
        // EXPECT and handed back as null for the caller to check.
        EXPECT_NE(s, nullptr);
        if (!s) return nullptr;
        engine::Transform* spot = Hire("ServingHire_1")->transform();
        // Initialize makes the hire spot its home, with the spot's position as the place to return
        // to; SetPosition then puts the figure there, so it starts at home and needs no walk.
        s->Initialize(spot, spot->position());
        s->SetPosition(spot->position(), spot->rotation());
        s->SetEnabled(false);
        return s;
    }
    // Adds `n` items of `type` to a pile from the item pool.
    static void Fill(Stack* pile, PickupObjectType type, int n) {
        for (int i = 0; i < n; ++i)
            pile->AddStack(PickupObjectManager::instance()->CreatePickupObject(type), true);
    }
    static void Empty(Stack* pile) {
        while (!pile->stackList.empty()) {
            PickupObject* item = pile->stackList.back();
            // Off the pile before it goes to the pool: an item must not be in both at once.
            pile->stackList.pop_back();
            PickupObjectManager::instance()->ReturnPickupObject(item, true);
        }
    }
    // Pull piles are those servers take from, the catches and the chairs' plates; push piles are
    // those they bring to, the cooks and the washer.
    std::vector<Stack*> Pull(PickupObjectType t) { return controller->ActivePullStacks(t); }
    std::vector<Stack*> Push(PickupObjectType t) { return controller->ActivePushStacks(t); }
    // Empties every pile the servers work, so a case starts from nothing.
    void EmptyServedPiles() {
        // Both kinds have their source piles emptied, but the destination piles are emptied for
        // fish alone. What lies at the washer stays there.
        for (PickupObjectType t : {PickupObjectType::Fish, PickupObjectType::Dish}) {
            for (Stack* p : Pull(t)) Empty(p);
            if (t == PickupObjectType::Fish)
                for (Stack* p : Push(t)) Empty(p);
        }
    }
    static float Flat(const Vec3& a, const Vec3& b) {
        return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
    }

    Stage* stage = nullptr;
    ServingController* controller = nullptr;
};

// Raw fish the pool has handed out and not taken back.
int RawFishInPlay() {
    int n = 0;
    for (const auto& ref : PickupObjectManager::instance()->useList)
        if (PickupObject* item = ref.Get(); item && static_cast<int>(item->PickupObjectType()) < 30) ++n;
    return n;
}

// Runs ten minutes of play frame by frame and works out what each server did from the change in
// its load since the frame before. The counters show that both kinds of goods move, the checks
// inside the loop hold the carrying and fetching rules, and the last equation accounts for the
// fish.
TEST_F(ServingPlay, TwoServersKeepFishAndPlatesMovingForTenMinutesAndTheBooksBalance) {
    StartWith(kStaffedRestaurant);
    ServingWorkerController* first = Hire("ServingHire_1")->ServingWorkerController();
    ServingWorkerController* second = Hire("ServingHire_2")->ServingWorkerController();
    ASSERT_TRUE(first && second) << "both serving hires made a server";
    ASSERT_LT(Flat(first->transform()->position(), first->m_originPosition), 0.01f) << "restored at home";

    const int capacity = ServingWorkerController::CarryCapacity();
    // A copy, not a reference: the current figures go on growing, and the end of the test needs
    // the difference.
    const PlayStats start = PlayStats::Current();
    const int rawAtStart = RawFishInPlay();
    struct Watch {
        int carried = 0;
        ServingWorkerController::ServerState state = ServingWorkerController::ServerState::Idle;
        const Stack* target = nullptr;
    };
    std::map<ServingWorkerController*, Watch> watch;
    int fishTaken = 0, fishDelivered = 0, platesTaken = 0, platesDelivered = 0, fishTrips = 0;
    std::set<const Stack*> catchesUsed;

    for (int frame = 0; frame < 600 * 60; ++frame) {
        h.RunSeconds(1.0 / 60.0);
        for (ServingWorkerController* s : {first, second}) {
            Watch& w = watch[s];
            int carried = s->CarriedCount();
            bool fish = s->Carries(PickupObjectType::Fish) ||
                        (w.carried > carried && s->ServingType == PickupObjectType::Fish);
            if (carried > w.carried) (fish ? fishTaken : platesTaken) += carried - w.carried;
            // A smaller load means goods were delivered. ServingType decides the kind here,
            // because after the last item is gone there is nothing left on the server to look at.
            if (carried < w.carried)
                (s->ServingType == PickupObjectType::Dish ? platesDelivered : fishDelivered) +=
                    w.carried - carried;
            ASSERT_LE(carried, capacity) << "a server never carries more than the carry upgrade allows";
            // A new trip for fish starts only when the catch holds the drawn threshold and the
            // cooks have room for at least the smallest number drawn.
            const Stack* target = s->m_targetStack.Get();
            // A trip counts as new when the server has just entered Pull, or has changed its
            // target while in Pull. It must also be after fish and empty-handed, so a stop that is
            // already loading is not counted twice.
            if (s->m_serverState == ServingWorkerController::ServerState::Pull &&
                (w.state != ServingWorkerController::ServerState::Pull || target != w.target) &&
                s->ServingType == PickupObjectType::Fish && carried == 0) {
                ++fishTrips;
                catchesUsed.insert(target);
                EXPECT_GE(target->StackCount() + 1, s->m_enableMoveServingNeedCount)
                    << "went for fish at a catch below its threshold (one may have gone this frame)";
                EXPECT_GE(controller->PushRoom(PickupObjectType::Fish) + 1,
                          VariableManager::instance()->EnableServingFishNeedCount.x);
            }
            w = {carried, s->m_serverState, target};
        }
        // Once every 10 seconds of play, since this walks through every pile in the scene.
        if (frame % 600 == 0) {
            // No item is both pooled and in a pile.
            std::set<const PickupObject*> seen;
            for (Stack* pile : h.engine().scene().FindObjectsOfType<Stack>())
                for (PickupObject* item : pile->stackList) {
                    ASSERT_NE(item, nullptr);
                    EXPECT_TRUE(item->gameObject()->activeSelf())
                        << "a pooled item in " << pile->gameObject()->name();
                    EXPECT_TRUE(seen.insert(item).second) << "an item in two piles";
                }
        }
    }
    EXPECT_GT(fishTaken, 0);
    EXPECT_GT(fishDelivered, 0) << "fish reached the chefs";
    EXPECT_GT(platesTaken, 0);
    EXPECT_GT(platesDelivered, 0) << "plates reached the washer";
    EXPECT_GT(fishTrips, 0);
    EXPECT_GT(catchesUsed.size(), 1u) << "more than one catch is served";
    // Every fish caught is on a pile, carried, on a board, or was cooked into a dish.
    const PlayStats& now = PlayStats::Current();
    // Cooking one dish uses up one raw fish. With 50 caught and 30 cooked since the start, there
    // must be 20 more raw fish in play than at the start.
    EXPECT_EQ(now.fishCaught - start.fishCaught,
              RawFishInPlay() - rawAtStart + (now.dishesCooked - start.dishesCooked));
    EXPECT_GT(now.customersServed - start.customersServed, 0);
}

TEST_F(ServingPlay, TheControllerSendsEachServerWhereItsTakeCountsMost) {
    StartWith(kBareRestaurant);
    QuietServers();
    ServingWorkerController* a = TestServer();
    ServingWorkerController* b = TestServer();
    ASSERT_TRUE(a && b);
    std::vector<Stack*> plates = Pull(PickupObjectType::Dish);
    std::vector<Stack*> catches = Pull(PickupObjectType::Fish);
    ASSERT_GE(plates.size(), 5u);
    ASSERT_GE(catches.size(), 1u);
    const int full = ChairDishObjectStack::MaxCount();
    struct Case {
        const char* what;
        int carryLv;                // ServingCarryUp level: 1 carries 3, 8 carries 10
        std::vector<int> plates;    // chair plate piles 1..n
        int fish;                   // at fishing place 1
        int firstPile, secondPile;  // plate pile index chosen, −1 none, 100 the catch
    };
    // What a pile is worth is what the server could take from it once earlier servers have had
    // theirs. With a load of 3 and piles of 5 and 4, the first server goes to the 5 and leaves 2,
    // so the other pile, worth 3, wins for the second. With 2 plates and 4 fish, the catch is
    // worth 3 and goes first; 1 fish is then left, so the 2 plates are worth more. A full plate
    // pile comes before a bigger catch, unless another server will clear it alone.
    const Case cases[] = {
        {"a full plate pile wins over a bigger catch and the first piles", 1, {4, 0, 0, 0, full}, 9, 4, 4},
        {"the second sees the first's take and prefers the other pile", 1, {5, 4, 0, 0, 0}, 0, 0, 1},
        {"a pile the first one clears alone is left to it", 1, {2, 0, 0, 0, 0}, 0, 0, -1},
        {"a full pile one server clears is not crowded", 8, {0, 0, 0, 0, full}, 0, 4, -1},
        {"the catch when it is worth most, then the plates", 1, {2, 0, 0, 0, 0}, 4, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The level is static and sets the load for both servers, so it is chosen before the
        // controller is asked and put back to 1 at the end.
        ServingWorkerController::ServingCarryLv = c.carryLv;
        EmptyServedPiles();
        for (size_t i = 0; i < c.plates.size(); ++i) Fill(plates[i], PickupObjectType::Dish, c.plates[i]);
        Fill(catches[0], PickupObjectType::Fish01, c.fish);
        // Drops the targets remembered from the last case; otherwise they would still count as
        // goods about to be taken.
        controller->Forget(a);
        controller->Forget(b);
        a->ServingType = b->ServingType = PickupObjectType::None;
        auto expect = [&](ServingWorkerController* s, int index) {
            // Asking is not a mere query: it notes the server's target and sets its ServingType.
            // So a has to ask before b, whose answer depends on what a will take.
            Stack* got = controller->GetServingPullTarget(s);
            Stack* want = index < 0      ? nullptr
                          : index == 100 ? catches[0]
                                         : plates[static_cast<size_t>(index)];
            EXPECT_EQ(got, want) << (got ? got->gameObject()->name() : "none");
            if (want) {
                EXPECT_EQ(s->ServingType, index == 100 ? PickupObjectType::Fish : PickupObjectType::Dish);
            }
        };
        expect(a, c.firstPile);
        expect(b, c.secondPile);
    }
    ServingWorkerController::ServingCarryLv = 1;
}

TEST_F(ServingPlay, PushTiesAreBrokenAtRandomAndTheEmptiestPileWins) {
    StartWith(kBareRestaurant);
    QuietServers();
    ServingWorkerController* s = TestServer();
    ASSERT_NE(s, nullptr);
    std::vector<Stack*> cooks = Push(PickupObjectType::Fish);
    ASSERT_EQ(cooks.size(), 2u);
    s->ServingType = PickupObjectType::Fish;
    EmptyServedPiles();
    std::map<Stack*, int> chosen;
    // About 100 of the 200 draws should fall to each pile. The limit of 40 is far enough below
    // that for chance not to fail the test.
    for (int i = 0; i < 200; ++i) ++chosen[controller->GetServingPushTarget(s, nullptr)];
    EXPECT_GT(chosen[cooks[0]], 40) << "equal piles share the deliveries";
    EXPECT_GT(chosen[cooks[1]], 40);
    // Each new answer replaces the server's earlier target, so 200 calls leave one heading and not
    // 200.
    EXPECT_EQ(controller->PushHeadingCount(cooks[0]) + controller->PushHeadingCount(cooks[1]), 1)
        << "the server heads for one pile at a time";
    Fill(cooks[0], PickupObjectType::Fish01, 1);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(controller->GetServingPushTarget(s, nullptr), cooks[1]);
}

TEST_F(ServingPlay, FishAreFetchedOnlyWhenTheCooksOwnRoomCoversTheDrawnNeed) {
    StartWith(kBareRestaurant);
    QuietServers();
    std::vector<Stack*> cooks = Push(PickupObjectType::Fish);
    ASSERT_EQ(cooks.size(), 2u);
    const int capacity = CookObjectStack::Capacity();
    // The upper bound is left out of the draw, so this range has 3 as its one result and the cases
    // can be exact.
    VariableManager::instance()->EnableServingFishNeedCount = {3, 4};  // always 3
    struct Case {
        int first, second;  // items on the two cook piles
        bool enable;
    };
    // Room is each pile's own capacity less its items (not the chair plate limit).
    const Case cases[] = {{capacity - 1, capacity - 1, false},
                          {capacity - 1, capacity - 2, true},
                          {capacity, capacity, false},
                          {0, capacity, true}};
    // The rooms of both piles are added: 1 + 1 = 2 is short of 3, while 1 + 2 = 3 is just enough.
    // Two full piles give 0, and one empty pile makes up for a full one. EnablePickup compares
    // this sum with the drawn need, and IsEnablePush with the number passed in.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " and " + std::to_string(c.second));
        EmptyServedPiles();
        Fill(cooks[0], PickupObjectType::Fish01, c.first);
        Fill(cooks[1], PickupObjectType::Fish01, c.second);
        EXPECT_EQ(controller->EnablePickup(), c.enable);
        EXPECT_EQ(controller->IsEnablePush(PickupObjectType::Fish, 3), c.enable);
    }

    // A stage serving only plates has no fish or farm piles: nothing to fetch, and no failure.
    ServingController platesOnly;
    platesOnly.servingDatas.push_back({PickupObjectType::Dish, {}, {}});
    platesOnly.Initialize();
    EXPECT_FALSE(platesOnly.EnablePickup());
    EXPECT_TRUE(platesOnly.ActivePushStacks(PickupObjectType::Farm).empty());
}

TEST_F(ServingPlay, AServerWhoseKindRunsOutAtTheCookBringsItsPlatesToTheWasher) {
    StartWith(kBareRestaurant);
    QuietServers();
    ServingWorkerController* s = TestServer();
    ASSERT_NE(s, nullptr);
    EmptyServedPiles();
    Stack* cook = Push(PickupObjectType::Fish)[0];
    Stack* washer = Push(PickupObjectType::Dish)[0];
    // A mixed load: the cook takes the fish and leaves the plate, so the server has goods left but
    // none of the kind it was serving.
    Fill(s->Stack(), PickupObjectType::Dish, 1);
    Fill(s->Stack(), PickupObjectType::Fish01, 1);
    s->ServingType = PickupObjectType::Fish;
    // The trip is set up by hand: kind and state first, then the update, then the target. No frame
    // runs in between, so the server cannot choose work of its own.
    s->m_serverState = ServingWorkerController::ServerState::Push;
    s->SetEnabled(true);
    s->SetMove(cook);
    ASSERT_TRUE(
        h.RunUntil([&] { return !s->Carries(PickupObjectType::Fish); }, 30, "the fish taken by the cook"));
    EXPECT_EQ(s->CarriedCount(), 1) << "the plate stays with the server";
    ASSERT_TRUE(
        h.RunUntil([&] { return s->ServingType == PickupObjectType::Dish; }, 5, "the server to re-target"));
    EXPECT_EQ(s->m_targetStack.Get(), washer);
    ASSERT_TRUE(h.RunUntil([&] { return s->CarriedCount() == 0; }, 40, "the plate taken by the washer"));
    // Home means standing within 0.6 of m_originPosition, as a walk may end a little short of its
    // goal.
    ASSERT_TRUE(h.RunUntil(
        [&] {
            return s->m_serverState == ServingWorkerController::ServerState::Idle &&
                   s->CharacterState() == CharacterState::Idle &&
                   Flat(s->transform()->position(), s->m_originPosition) < 0.6f;
        },
        40, "the server back home"));
}

TEST_F(ServingPlay, AStuckServerWalksAgain) {
    StartWith(kBareRestaurant);
    QuietServers();
    ServingWorkerController* s = TestServer();
    ASSERT_NE(s, nullptr);
    EmptyServedPiles();
    Stack* washer = Push(PickupObjectType::Dish)[0];
    Fill(s->Stack(), PickupObjectType::Dish, 1);
    s->ServingType = PickupObjectType::Dish;
    s->m_serverState = ServingWorkerController::ServerState::Push;
    s->SetEnabled(true);
    s->SetMove(washer);
    h.RunSeconds(0.5);
    ASSERT_EQ(s->CharacterState(), CharacterState::Move);
    // The walk is lost on the way: the agent stands with nowhere to go.
    engine::NavAgent* ai = s->m_ai.Get();
    // Nothing but the agent is touched: the server itself is still in Move, so it has to notice
    // the lost path and set a destination again.
    ai->ResetPath();
    ASSERT_TRUE(h.RunUntil([&] { return ai->hasDestination(); }, 1, "the server to walk again"));
    ASSERT_TRUE(h.RunUntil([&] { return s->CarriedCount() == 0; }, 40, "the plate delivered all the same"));
}

TEST_F(ServingPlay, AWalkToAPointNearerThanTheArrivalDistanceNeverHangs) {
    StartWith(kBareRestaurant);
    QuietServers();
    ServingWorkerController* server = TestServer();
    ASSERT_NE(server, nullptr);
    // The cook is a HireWorkerController, another class of walker, so the same distances are tried
    // on it as well.
    auto* cook = dynamic_cast<HireWorkerController*>(
        NPCGenerateManager::instance()->HireNPC(CharacterType::Cooking, false));
    ASSERT_NE(cook, nullptr);
    engine::Transform* home = Hire("CookHire_1")->transform();
    cook->Initialize(home);
    cook->SetPosition(home->position(), home->rotation());
    cook->SetEnabled(false);
    server->SetEnabled(true);
    // Between about 0.3 and 0.55 away a walk used to start and never arrive.
    for (float away : {0.2f, 0.4f, 0.5f, 0.7f, 2.0f}) {
        SCOPED_TRACE(away);
        Vec3 at = server->transform()->position();
        server->SetMove(at + Vec3(away, 0, 0));
        ASSERT_TRUE(h.RunUntil([&] { return server->CharacterState() == CharacterState::Idle; }, 5,
                               "the server to stand"));
        // Just above the distance at which a walk counts as arrived. For 0.2, 0.4 and 0.5 the
        // starting point already meets this, so standing still is a right answer there.
        EXPECT_LT(Flat(server->transform()->position(), at + Vec3(away, 0, 0)), 0.56f);
        server->m_waitTime = 100;  // no search for work between the cases

        Vec3 from = cook->transform()->position();
        cook->SetMove(from + Vec3(0, 0, away));
        cook->SetEnabled(true);
        ASSERT_TRUE(h.RunUntil([&] { return cook->CharacterState() == CharacterState::Idle; }, 5,
                               "the cook to stand"));
        cook->SetEnabled(false);
    }
}

TEST_F(ServingPlay, ADismissedServerDeliversFirstAndADismissedCashierFreesTheCounter) {
    StartWith(R"({"StageLv": 9, "OpenInteractionList": [1, 11, 21, 31, 61]})");
    QuietServers();
    ServingWorkerController* s = TestServer();
    ASSERT_NE(s, nullptr);
    EmptyServedPiles();
    Fill(s->Stack(), PickupObjectType::Dish, 2);
    s->SetEnabled(true);
    // Dismissed with 2 plates in hand, the server does not turn for the exit yet:
    // m_returnVisitLine stays false for now, and the plates are delivered first.
    s->Fire();
    EXPECT_FALSE(s->m_returnVisitLine) << "it still carries plates";
    ASSERT_TRUE(h.RunUntil([&] { return s->CarriedCount() == 0; }, 40, "the plates delivered"));
    ASSERT_TRUE(
        h.RunUntil([&] { return !s->gameObject()->activeSelf(); }, 60, "the server back in the pool"));

    CounterSeat* counter = stage->GetCounterSeat(1);
    ASSERT_NE(counter, nullptr);
    HireWorkerController* cashier = Hire("CounterHire_1")->HireWorkerController();
    ASSERT_NE(cashier, nullptr);
    ASSERT_TRUE(h.RunUntil([&] { return cashier->CharacterState() == CharacterState::Counter; }, 30,
                           "the cashier at work"));
    cashier->Fire();
    // Checked with no frame in between: Fire itself lets go of the seat.
    EXPECT_NE(counter->Worker.Get(), cashier) << "the counter is free for someone else";
}

TEST_F(ServingPlay, ExtraStaffCallTheirKindsFirstHireSpotHome) {
    StartWith(kBareRestaurant);
    NPCGenerateManager* generator = NPCGenerateManager::instance();
    struct Case {
        CharacterType kind;
        const char* spot;
    };
    const Case cases[] = {{CharacterType::Fishing, "FishHire_1"},
                          {CharacterType::Cooking, "CookHire_1"},
                          {CharacterType::Serving, "ServingHire_1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spot);
        HumanController* extra = generator->m_parttimeWorkerDictionary[c.kind].Get();
        ASSERT_NE(extra, nullptr);
        engine::Transform* home = Hire(c.spot)->transform();
        // Servers are a class of their own and keep m_originPosition beside Origin; the fishers
        // and cooks are both HireWorkerController and have just the spot compared.
        if (auto* server = dynamic_cast<ServingWorkerController*>(extra)) {
            EXPECT_EQ(server->Origin(), home);
            EXPECT_LT(Flat(server->m_originPosition, home->position()), 0.01f);
        } else {
            auto* worker = dynamic_cast<HireWorkerController*>(extra);
            ASSERT_NE(worker, nullptr);
            EXPECT_EQ(worker->Origin(), home);
        }
    }
}

// Two harnesses run one after the other on the same directory. The first plays 150 seconds from a
// staffed record and is destroyed; the second has to restore the game from what that one stored. A
// server's load is not kept, so both come back empty-handed at their home spots.
TEST(ServingRestart, ServersComeBackAtHomeAndNoItemIsLostOrMade) {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("sakanova-serving-restart-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    {
        auto h = test::GameHarness::OnDisk(dir.string());
        // The record goes straight into the preferences here, so it must be in the encoded form
        // the game stores. It is written before Start, so that the game begins from it.
        auto encoded = SaveCodec::Encode(nlohmann::ordered_json::parse(kStaffedRestaurant),
                                         engine::SaveCipherKey::Get());
        ASSERT_TRUE(encoded.has_value());
        h->engine().prefs().SetString(UserDataManager::StageKey(0), *encoded);
        h->Start();
        ASSERT_TRUE(h->RunUntilInGame());
        h->RunSeconds(150);
    }
    auto h = test::GameHarness::OnDisk(dir.string());
    h->Start();
    ASSERT_TRUE(h->RunUntilInGame());
    EXPECT_TRUE(SaveConsistency::CheckStored(h->engine().prefs()).empty())
        << "the restored piles are what the save holds: what the servers carried is not made again";
    Stage* stage = GameManager::instance()->CurrentStage;
    int hired = 0;
    for (const char* key : {"ServingHire_1", "ServingHire_2"}) {
        engine::Transform* t = stage->GetTarget(key);
        auto* hire =
            dynamic_cast<HireInteraction*>(t->gameObject()->GetComponent<PayToOpen>()->Interaction());
        ServingWorkerController* s = hire->ServingWorkerController();
        ASSERT_NE(s, nullptr) << key;
        ++hired;
        EXPECT_EQ(s->CarriedCount(), 0);
        EXPECT_LT(glm::length(s->transform()->position() - s->m_originPosition), 0.01f) << "at home";
    }
    EXPECT_EQ(hired, 2);
    // The game is shut down before its directory is deleted, so it has no files left there in use.
    h.reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sakanova
