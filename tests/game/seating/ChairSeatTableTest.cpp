// Tables and their chairs: a seated customer eats the dish that has landed on the plate
// place in front of it, a moved chair takes its customer along, at a tuna table each slice
// is paid into the chair's own money pile at once and eaten in the tuna's time; the long
// table grows to its level's length, and saved dishes come back only to waiting customers.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/characters/CustomerContoller.h"
#include "game/characters/NPCGenerateManager.h"
#include "game/characters/PathController.h"
#include "game/core/GameManager.h"
#include "game/core/VariableManager.h"
#include "game/save/UserDataManager.h"
#include "game/seating/ChairSeat_Table.h"
#include "game/seating/ChairSeat_TableTuna.h"
#include "game/seating/CustomerTestSupport.h"
#include "game/stacks/ItemTestSupport.h"
#include "game/stacks/MoneyObjectStack.h"
#include "game/stacks/ObjectStack.h"
#include "game/stacks/TunaStack.h"
#include "game/stage/StageTestSupport.h"
#include "game/stations/Sushibar.h"
#include "game/stations/Sushibar_FoodObject.h"
#include "game/stations/Sushibar_Table.h"
#include "game/stations/Sushibar_TableTuna.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

using engine::Vec3;

// A plate pile whose fullness the test decides.
class TestPile : public ObjectStack {
  public:
    bool full = false;
    // The answer ignores the plates really stacked, so an empty pile can turn dishes away and a
    // filling one never does so by itself.
    bool Max() const override { return full; }
};

// One chair of class `Chair` registered at a bar: its customer point, its seat, its plate
// pile and the plate place in front of it with a carrier the dish rides in on.
template <class Chair, class Bar>
struct TableRig {
    // The links an editor would fill in are set by hand, and Regist comes last so that the bar
    // gets a chair whose number, points, plate place and pile are already set. The rig holds plain
    // pointers to scene objects, so it may be copied and returned by value.
    TableRig(test::EngineFixture& f, test::MiniStage& s) {
        bar = s.Add<Bar>("Table");
        engine::GameObject* go = f.Make("Chair", bar->transform());
        go->transform()->SetPosition(Vec3(2, 0, 0));
        engine::GameObject* npc = f.Make("NpcPoint", go->transform());
        npc->transform()->SetLocalPosition(Vec3(0, 0, -0.6f));
        engine::GameObject* seat = f.Make("SeatPoint", go->transform());
        seat->transform()->SetLocalPosition(Vec3(0, 0.45f, 0));
        engine::GameObject* foodGo = f.Make("FoodObject", bar->transform());
        foodGo->transform()->SetPosition(Vec3(2, 0.9f, 0.5f));
        food = foodGo->AddComponent<Sushibar_FoodObject>();
        carrier = f.Make("Carrier", foodGo->transform())->AddComponent<PickupObject>();
        food->m_moveObject.Reset(carrier);
        chair = go->AddComponent<Chair>();
        chair->m_no = 1;
        chair->m_npcTransform.Reset(npc->transform());
        chair->m_seatTransform.Reset(seat->transform());
        chair->m_parentTable.Reset(bar);
        chair->m_foodObject.Reset(food);
        pile = f.Make("Plates", go->transform())->AddComponent<TestPile>();
        chair->m_dishStack.Reset(pile);
        bar->Regist(chair);
    }
    Bar* bar = nullptr;
    Chair* chair = nullptr;
    Sushibar_FoodObject* food = nullptr;
    PickupObject* carrier = nullptr;
    TestPile* pile = nullptr;
};

class TableChairs : public ::testing::Test {
  protected:
    // A single range of 3 to 3 leaves the number of wanted dishes no room to vary, which lets the
    // tests count down from exactly 3.
    TableChairs() {
        GameManager::instance()->CurrentStage = s.stage;
        s.stage->SushibarLv = 1;
        s.stage->eatFoodCount = {{3, 3}};
        UserDataManager::instance()->SetHaptic(false);
    }
    // This body runs before the members are destroyed, so the manager is cleared while the engine
    // and its scene still exist.
    ~TableChairs() override { NPCGenerateManager::instance()->Clear(); }
    // A customer walked to the chair and sat down, wanting the stage's three dishes.
    template <class Chair>
    CustomerContoller* WalkIn(Chair* chair) {
        // Created on the chair's own customer point, the customer has already arrived.
        // SeatCustomer reserves the chair, SetSeatTarget tells the customer where to go, and the
        // single frame lets it notice the arrival and sit down.
        CustomerContoller* c = test::MakeCustomer(f.engine.scene(), chair->NPCPosition());
        chair->SeatCustomer(c);
        c->SetSeatTarget(chair, chair->NPCPosition());
        f.Frames(1);
        EXPECT_TRUE(chair->Sit);
        return c;
    }

    // Must stay declared before s, whose initialiser uses f.engine. Members are torn down in
    // reverse, so the engine outlives the stage.
    test::EngineFixture f;
    PickupObjectManager* pool = test::CodeItemPool();
    test::MiniStage s{f.engine};
};

TEST_F(TableChairs, ADishLyingStillInFrontOfASeatedCustomerIsEatenThere) {
    struct Case {
        const char* what;
        bool seated;    // false: the customer is still walking to the chair
        bool flying;    // the dish has not landed yet
        bool pileFull;  // no room for the used plate
        bool eats;
    };
    const Case cases[] = {
        {"landed, seated, room for the plate", true, false, false, true},
        {"still flying in", true, true, false, false},
        {"the plate pile is full", true, false, true, false},
        {"the customer only reserved the chair", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TableRig<ChairSeat_Table, Sushibar> t(f, s);
        CustomerContoller* guest = nullptr;
        if (c.seated) {
            guest = WalkIn(t.chair);
        } else {
            // Created far from the chair and unable to walk, it holds the reservation without ever
            // sitting down.
            guest = test::MakeCustomer(f.engine.scene(), Vec3(9, 0, 9));
            t.chair->SeatCustomer(guest);
            guest->SetSeatTarget(t.chair, t.chair->NPCPosition());
        }
        t.pile->full = c.pileFull;
        t.food->SetDish(PickupObjectType::Sushi01, true);
        // SetFly comes after SetDish: the plate place already counts as filled while the dish is
        // in the air, so IsEmpty is false although nothing may be eaten yet.
        if (c.flying) t.food->SetFly(Vec3(2, 3, 4), 5);
        f.Frames(2);
        EXPECT_EQ(t.chair->Eat, c.eats);
        EXPECT_EQ(t.food->IsEmpty(), c.eats) << "the dish leaves the plate place only when eaten";
        EXPECT_EQ(guest->GetAnimatorBool("Eat"), c.eats);
        if (!c.eats) continue;
        f.Seconds(VariableManager::instance()->EatTime + 0.1);
        EXPECT_FALSE(t.chair->Eat);
        EXPECT_EQ(guest->EatFoodMinimumCount(), 2) << "one dish eaten, two more wanted";
        EXPECT_EQ(t.pile->StackCount(), 1) << "the used plate stays on the chair";
    }
}

TEST_F(TableChairs, AMovedChairPutsItsSeatedCustomerBackOnTheSeat) {
    TableRig<ChairSeat_Table, Sushibar> t(f, s);
    CustomerContoller* seated = WalkIn(t.chair);
    t.chair->transform()->SetPosition(Vec3(5, 0, 0));  // the table grew
    t.chair->PositionChange();
    EXPECT_LT(glm::length(seated->transform()->position() - Vec3(5, 0.45f, 0)), 1e-4f);

    TableRig<ChairSeat_Table, Sushibar> other(f, s);
    CustomerContoller* walking = test::MakeCustomer(f.engine.scene(), Vec3(9, 0, 9));
    // With no target and no frame to arrive in, this chair is merely reserved, and PositionChange
    // has to tell that from a chair sat on.
    other.chair->SeatCustomer(walking);
    other.chair->PositionChange();
    EXPECT_LT(glm::length(walking->transform()->position() - Vec3(9, 0, 9)), 1e-4f)
        << "a customer still on its way is not moved onto the seat";
}

// Adds what paying needs: a bundle size, a till line and a way out. Because a till line exists, a
// customer that leaves without queueing has really skipped it.
class TunaChairs : public TableChairs {
  protected:
    TunaChairs() {
        VariableManager::instance()->MoneyPerBundle = 10;
        auto* path = f.Make("Paths", s.root->transform())->AddComponent<PathController>();
        PathData counter, door;
        counter.Routes.emplace_back(f.Make("Till", path->transform())->transform());
        door.Routes.emplace_back(f.Make("Door", path->transform())->transform());
        path->m_watingCounterRoute = {counter};
        path->m_customerVisitRoutes = {door};
        s.stage->pathController.Reset(path);
        path->Initialize();
    }
    // The tuna chair with its own numbered money pile; the table holds a tuna when `tuna`.
    TableRig<ChairSeat_TableTuna, Sushibar_TableTuna> Rig(bool tuna) {
        TableRig<ChairSeat_TableTuna, Sushibar_TableTuna> t(f, s);
        auto* tunaPile = f.Make("TunaPile", t.bar->transform())->AddComponent<TunaStack>();
        t.bar->m_tunaStack.Reset(tunaPile);
        if (tuna) tunaPile->AddStack(pool->CreatePickupObject(PickupObjectType::Tuna), true);
        engine::GameObject* go = f.Make("MoneyStack", t.chair->transform());
        go->SetActive(false);  // the grid is made on waking, with the editor values in place
        money = go->AddComponent<MoneyObjectStack>();
        // Picks the saved count that GetMoneyStack(0) reads back. Every rig made here uses the
        // same number, so amounts have to be compared as differences.
        money->m_moneyObjectStackNo = 0;
        // 2 x 2 places, 2 high, show at most 8 bundles. A bill of 120 makes 12 bundles, so the
        // pile shows 8 while the save counts all 12.
        money->m_stackColumRow = {2, 2};
        money->m_moneyStackHeight = 2;
        go->SetActive(true);
        t.chair->m_moneyStack.Reset(money);
        return t;
    }
    MoneyObjectStack* money = nullptr;
};

TEST_F(TunaChairs, EachSliceIsPaidIntoTheChairsPileAtOnceAndTheCustomerNeverQueues) {
    struct Case {
        int tunaPrice;
        int bundles;  // whole bundles of 10; the rest of the bill is not paid out
    };
    // Whole bundles only: 35 / 10 gives 3 and drops 5, 120 / 10 gives 12, and 7 is less than one
    // bundle, so nothing is paid out and the customer still has to leave.
    for (const Case& c : {Case{35, 3}, Case{120, 12}, Case{7, 0}}) {
        SCOPED_TRACE(c.tunaPrice);
        s.stage->tunaMoneyList = {c.tunaPrice};
        auto t = Rig(true);
        UserDataManager* user = UserDataManager::instance();
        int before = user->GetMoneyStack(0);
        CustomerContoller* guest = test::MakeCustomer(f.engine.scene());
        // Restoring seats the customer without a walk and with nothing on the bill. It wants one
        // slice, so the EatFood call below is also its last.
        guest->Load_SetSeat(t.chair, 0);
        ASSERT_EQ(guest->EatFoodMinimumCount(), 1) << "a restored tuna customer wants one more slice";

        // Called directly, without a dish or any eating time. False means the customer wants
        // nothing more. No frame runs before the next checks, so payment, state and saved chair
        // must all have changed by the time it returns.
        EXPECT_FALSE(guest->EatFood(PickupObjectType::Tunadish));

        EXPECT_EQ(user->GetMoneyStack(0) - before, c.bundles) << "the save counts the chair's bundles";
        EXPECT_EQ(guest->PayMoney(), 0);
        EXPECT_EQ(guest->CustomerState(), CustomerState::Leave) << "paid already: straight out";
        EXPECT_TRUE(user->GetWaitCounterCustomerList().empty());
        // Entry 0 belongs to the chair with m_no 1: chair numbers start at 1, the saved list at 0.
        EXPECT_EQ(user->GetSushibarCustomerList()[0], -1) << "the chair is saved as free";
        f.Seconds(2);  // the bundles land
        EXPECT_EQ(money->StackCount(), std::min(c.bundles, 8)) << "as many as the pile shows";
        money->gameObject()->SetActive(false);
    }
}

TEST_F(TunaChairs, ACustomerWantingMoreSlicesStopsWhenTheTunaIsUsedUp) {
    s.stage->tunaMoneyList = {50};
    for (bool tuna : {true, false}) {
        SCOPED_TRACE(tuna ? "a tuna on the table" : "the tuna used up");
        auto t = Rig(tuna);
        CustomerContoller* guest = WalkIn(t.chair);
        ASSERT_EQ(guest->EatFoodMinimumCount(), 3);
        // Both customers want 3 slices. With tuna left, one slice brings that to 2 and eating goes
        // on. With the stack empty the rest is cancelled and the count falls to 0, so nobody waits
        // for a slice that cannot come.
        EXPECT_EQ(guest->EatFood(PickupObjectType::Tunadish), tuna);
        EXPECT_EQ(guest->EatFoodMinimumCount(), tuna ? 2 : 0);
        EXPECT_EQ(guest->CustomerState(), tuna ? CustomerState::Eat : CustomerState::Leave);
        money->gameObject()->SetActive(false);
    }
}

// Two saved slices and one customer waiting: one slice comes back in front of him, the other
// stays saved; with nobody seated (or only other dishes saved) the restore ends at once.
TEST_F(TunaChairs, SavedSlicesGoOnlyToWaitingCustomersAndTheRestStaysSaved) {
    s.stage->tunaMoneyList = {50};
    const int dish = static_cast<int>(PickupObjectType::Tunadish);
    const int other = static_cast<int>(PickupObjectType::Sushi01);
    struct Case {
        const char* what;
        bool seated;
        std::vector<int> saved, left;
    } cases[] = {
        {"one waiting customer", true, {dish, dish}, {dish}},
        {"nobody seated", false, {dish, dish}, {dish, dish}},
        {"no slice among the dishes", true, {other}, {other}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto t = Rig(true);
        auto second = Rig(true);  // an empty chair at another table
        CustomerContoller* guest = c.seated ? WalkIn(t.chair) : nullptr;
        std::vector<int> foods = c.saved;
        // Load_SetFood takes what it serves out of the list, and both tables draw on the same one.
        // From {dish, dish} the first table takes one for its single customer, and the second,
        // with nobody seated, must leave the other in place.
        t.bar->Load_SetFood(foods);
        second.bar->Load_SetFood(foods);
        EXPECT_EQ(foods, c.left);
        // Looking at the front entry is enough, as each row saves a single kind of dish.
        bool served = c.seated && c.saved.front() == dish;
        EXPECT_EQ(t.chair->Eat, served);
        EXPECT_TRUE(second.food->IsEmpty());
        if (guest) {
            EXPECT_EQ(guest->GetAnimatorBool("Eat"), served);
        }
        money->gameObject()->SetActive(false);
    }
}

TEST_F(TunaChairs, ASliceIsEatenInTheTunasTime) {
    VariableManager* v = VariableManager::instance();
    // The times are far enough apart to show which one is used: after a 0.6 s flight a plain dish
    // would be finished at 2.6 s, the slice at 6.6 s. The checks fall at 1, 4 and 7 s.
    v->EatTime = 2;
    v->TunaEatTime = 6;
    s.stage->tunaMoneyList = {50};
    auto t = Rig(true);
    WalkIn(t.chair);
    ASSERT_EQ(t.bar->GetBlankFoodObject(), t.food) << "the waiting customer's plate is the blank one";
    t.bar->CookAction(PickupObjectType::Tunadish, t.food, t.food->transform()->position());
    f.Seconds(1);
    ASSERT_TRUE(t.chair->Eat) << "the landed slice is eaten where it lies";
    EXPECT_EQ(t.bar->GetBlankFoodObject(), nullptr) << "an eating customer wants nothing more now";
    f.Seconds(3);
    EXPECT_TRUE(t.chair->Eat) << "a slice takes the tuna's time, not a plain dish's";
    f.Seconds(3);  // landed after its 0.6 s flight, eaten 6 s later
    EXPECT_FALSE(t.chair->Eat);
}

// A long table with its three counter pieces and its two end chairs.
struct LongTable {
    LongTable(test::EngineFixture& f, test::MiniStage& s, bool reverse) {
        table = s.Add<Sushibar_Table>("LongTable");
        table->reverse = reverse;
        auto piece = [&](const char* name, Vec3 at) {
            engine::Transform* t = f.Make(name, table->transform())->transform();
            t->SetLocalPosition(at);
            return t;
        };
        table->m_leftBar.Reset(piece("Left", Vec3(1.065f, 0.4f, 0.2f)));
        table->m_centerBar.Reset(piece("Centre", Vec3(0)));
        table->m_rightBar.Reset(piece("Right", Vec3(-1.065f, 0.4f, 0.2f)));
        // The order matters: index 0 is the chair at the left end (+x) and index 1 the one at the
        // right end, and the test picks its chair by that index.
        for (float x : {3.25f, -3.25f}) {
            engine::GameObject* go = f.Make("SideSeat", table->transform());
            go->transform()->SetLocalPosition(Vec3(x, 0, 1.1f));
            table->m_sideSeats.emplace_back(go->AddComponent<ChairSeat_Table>());
        }
        cut = f.Make("NavmeshCut", table->transform());
        // Starts switched off, so finding it on from level 2 is the table's own doing.
        cut->SetActive(false);
        table->m_navmeshCut.Reset(cut);
    }
    Sushibar_Table* table = nullptr;
    engine::GameObject* cut = nullptr;
};

TEST_F(TableChairs, TheLongTableGrowsToItsLevelAndCutsTheFloorFromLevelTwoOn) {
    struct Case {
        int lv;
        bool reverse;
        bool restored;  // built at this level from the save instead of grown to it
        // Local x positions and scale. Each level above 1 moves the centre by 2.1304, adds 2 to
        // its scale, and moves the end piece and chair by 4.2608. Level 3 is two steps: centre
        // -4.2608, scale 1 + 2 * 2 = 5, end -1.065 - 8.5216 = -9.5866, chair -3.25 - 8.5216 =
        // -11.7716. Reversing flips the signs of the positions.
        float centre, centreScale, end, chair;
    } cases[] = {
        {1, false, false, 0, 1, -1.065f, -3.25f},
        {3, false, false, -4.2608f, 5, -9.5866f, -11.7716f},
        {3, true, false, 4.2608f, 5, 9.5866f, 11.7716f},
        {2, false, true, -2.1304f, 3, -5.3258f, -7.5108f},
        {4, false, true, -6.3912f, 7, -13.8474f, -16.0324f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.lv << (c.reverse ? " reversed" : "")
                                        << (c.restored ? " restored" : ""));
        LongTable t(f, s, c.reverse);
        // Two ways to one layout: a saved level is set before Initialize, which must then build
        // the full length, while a growing table is initialised at level 1 and stretched by
        // SetSushibarLv.
        if (c.restored) {
            t.table->SetLv(c.lv);
            t.table->Initialize(0);
        } else {
            t.table->SetLv(1);
            t.table->Initialize(0);
            t.table->SetSushibarLv(c.lv);
        }
        Vec3 centre = t.table->m_centerBar->localPosition();
        EXPECT_NEAR(centre.x, c.centre, 1e-4f);
        EXPECT_NEAR(t.table->m_centerBar->localScale().x, c.centreScale, 1e-5f);
        // By default the table grows toward -x, so the right piece and chair 1 move. Reversed it
        // grows toward +x, and the left piece and chair 0 do.
        engine::Transform* end = c.reverse ? t.table->m_leftBar.Get() : t.table->m_rightBar.Get();
        EXPECT_NEAR(end->localPosition().x, c.end, 1e-4f);
        EXPECT_NEAR(end->localPosition().y, 0.4f, 1e-6f) << "height and depth from the right piece";
        ChairSeat_Table* chair = t.table->m_sideSeats[c.reverse ? 0 : 1].Get();
        EXPECT_NEAR(chair->transform()->localPosition().x, c.chair, 1e-4f);
        EXPECT_NEAR(chair->transform()->localPosition().z, 1.1f, 1e-6f);
        EXPECT_EQ(t.cut->activeSelf(), c.lv >= 2) << "a table of level 2 or more cuts the floor";
    }
}

TEST_F(TableChairs, TheLongTableServesAndRestoresOnlyCustomersWaitingForADish) {
    TableRig<ChairSeat_Table, Sushibar_Table> a(f, s), b(f, s);
    EXPECT_EQ(a.bar->GetBlankFoodObject(), nullptr) << "nobody seated: nothing to serve";
    WalkIn(a.chair);
    EXPECT_EQ(a.bar->GetBlankFoodObject(), a.food);
    EXPECT_EQ(b.bar->GetBlankFoodObject(), nullptr);

    std::vector<int> foods = {static_cast<int>(PickupObjectType::Sushi02),
                              static_cast<int>(PickupObjectType::Sushi03)};
    // The first entry, Sushi02, goes to the customer waiting at a. Nobody sits at b, so Sushi03 is
    // still in the shared list afterwards.
    a.bar->Load_SetFood(foods);
    b.bar->Load_SetFood(foods);
    EXPECT_EQ(foods, std::vector<int>{static_cast<int>(PickupObjectType::Sushi03)})
        << "one dish for the one waiting";
    // No frame has run since the restore, so a restored dish is eaten at once, without a flight.
    EXPECT_TRUE(a.chair->Eat);
    EXPECT_EQ(a.chair->EatingSushiType, PickupObjectType::Sushi02);
    EXPECT_TRUE(b.food->IsEmpty());
}

}  // namespace
}  // namespace sakanova
