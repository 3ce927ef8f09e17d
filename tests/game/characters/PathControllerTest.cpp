// The stage's routes turned into waiting lines: the slots' places along the polyline, the
// links, and which slot a new customer is sent to.
#include <gtest/gtest.h>

#include <cmath>

#include "game/characters/PathController.h"
#include "game/seating/CounterWaitingLine.h"
#include "game/seating/CustomerTestSupport.h"
#include "game/seating/VisitLine.h"
#include "game/seating/WaitingLine.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

using engine::Vec3;

// Makes scene points from plain coordinates, so that a route can be written as a list of
// positions. Points gives the bare transforms for LayoutWaitingLine, and Route wraps such
// transforms in a PathData for a PathController.
class Routes : public ::testing::Test {
  protected:
    std::vector<engine::Transform*> Points(const std::vector<Vec3>& at) {
        std::vector<engine::Transform*> points;
        for (const Vec3& p : at) {
            engine::GameObject* go = f.Make("Point");
            go->transform()->SetPosition(p);
            points.push_back(go->transform());
        }
        return points;
    }
    PathData Route(const std::vector<Vec3>& at) {
        PathData d;
        for (engine::Transform* t : Points(at)) d.Routes.emplace_back(t);
        return d;
    }
    test::EngineFixture f;
};

TEST_F(Routes, SlotsLieEveryWaitingDistanceAlongThePolylineCarryingTheOvershoot) {
    struct Case {
        const char* what;
        std::vector<Vec3> points;
        float distance;
        std::vector<Vec3> slots;
    };
    // Worked through for the corner: the first leg is 2.5 long and takes slots at 0, 1 and 2. Half
    // a unit of it is left, so the next slot lies 0.5 into the second leg, then 1.5 and 2.5; 3.5
    // would pass its end at 3. In the short-segment case the slot at z 0.7 lies beyond the
    // segment's end at 0.3, and the line goes on at 1.7 and 2.7.
    const Case cases[] = {
        {"a route of one point gives one slot", {{2, 0, 3}}, 1, {{2, 0, 3}}},
        {"a straight segment ending on a slot",
         {{0, 0, 0}, {3, 0, 0}},
         1,
         {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}},
        {"the overshoot carries round the corner",
         {{0, 0, 0}, {2.5f, 0, 0}, {2.5f, 0, -3}},
         1,
         {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2.5f, 0, -0.5f}, {2.5f, 0, -1.5f}, {2.5f, 0, -2.5f}}},
        {"a segment shorter than the overshoot still gets a slot at the overshoot",
         {{0, 0, 0}, {1.3f, 0, 0}, {1.3f, 0, 0.3f}, {1.3f, 0, 3.3f}},
         1,
         {{0, 0, 0}, {1, 0, 0}, {1.3f, 0, 0.7f}, {1.3f, 0, 1.7f}, {1.3f, 0, 2.7f}}},
        {"a wider spacing", {{0, 0, 0}, {0, 0, 5}}, 2, {{0, 0, 0}, {0, 0, 2}, {0, 0, 4}}},
    };
    for (const Case& c : cases) {
        auto slots = PathController::LayoutWaitingLine(Points(c.points), c.distance);
        ASSERT_EQ(slots.size(), c.slots.size()) << c.what;
        for (size_t i = 0; i < slots.size(); ++i) {
            EXPECT_NEAR(slots[i].position.x, c.slots[i].x, 1e-4) << c.what << ", slot " << i;
            EXPECT_NEAR(slots[i].position.z, c.slots[i].z, 1e-4) << c.what << ", slot " << i;
        }
    }
}

// The route gives slots at x 0, 1 and 2, then at z -1 and -2. Slots 1 and 3 are read because they
// lie in the middle of a leg, away from the corner at slot 2. The second leg runs towards -Z, so
// looking back along it is +Z.
TEST_F(Routes, SlotsFaceTowardsTheHeadOfTheLine) {
    auto slots = PathController::LayoutWaitingLine(Points({{0, 0, 0}, {2, 0, 0}, {2, 0, -2}}), 1);
    ASSERT_EQ(slots.size(), 5u);
    Vec3 firstLeg = slots[1].rotation * engine::kForward;
    Vec3 secondLeg = slots[3].rotation * engine::kForward;
    EXPECT_NEAR(firstLeg.x, -1, 1e-4) << "the first segment's slots look back to the head";
    EXPECT_NEAR(secondLeg.z, 1, 1e-4) << "the second segment's slots look back along it";
}

TEST_F(Routes, InitializeLinksTheLinesAndContinuesASecondRouteAfterTheFirst) {
    auto* path = f.Make("Paths")->AddComponent<PathController>();
    // At one slot per unit the first route gives 3 slots and the second 2. They share one list, so
    // index 3 is the second route's first point at x 5.
    path->m_watingRoute = {Route({{0, 0, 0}, {2, 0, 0}}), Route({{5, 0, 0}, {6, 0, 0}})};
    path->m_watingCounterRoute = {Route({{0, 0, 5}, {0, 0, 7}})};
    path->m_customerVisitRoutes = {Route({{9, 0, 0}, {9, 0, 3}, {9, 0, 6}})};
    path->Initialize();

    ASSERT_EQ(path->m_waitingLineList.size(), 5u);
    ASSERT_EQ(path->m_waitingCountLineList.size(), 3u);
    for (size_t i = 0; i < path->m_waitingLineList.size(); ++i) {
        WaitingLine* slot = path->m_waitingLineList[i];
        // The links run across the gap between the routes: slot 3 has slot 2 before it. The head
        // has no Prev and the last slot no Next.
        EXPECT_EQ(slot->Prev(), i ? path->m_waitingLineList[i - 1] : nullptr);
        EXPECT_EQ(slot->Next(), i + 1 < 5 ? path->m_waitingLineList[i + 1] : nullptr);
        EXPECT_EQ(static_cast<bool>(slot->m_enterAction), i == 0) << "only the head sends customers on";
    }
    EXPECT_NEAR(path->m_waitingLineList[3]->transform()->position().x, 5, 1e-4);
    EXPECT_TRUE(static_cast<bool>(path->FirstCounterWaitingList()->m_enterAction));

    // With a single visit route the random pick has one possible result. Each of its three points
    // became a VisitLine, chained in order and ending in null.
    VisitLine* start = path->GetRandomCustomerGenerate();
    ASSERT_NE(start, nullptr);
    EXPECT_NEAR(start->transform()->position().z, 0, 1e-4) << "customers start at a route's first point";
    ASSERT_NE(start->GetNextVisitLine(), nullptr);
    ASSERT_NE(start->GetNextVisitLine()->GetNextVisitLine(), nullptr);
    EXPECT_EQ(start->GetNextVisitLine()->GetNextVisitLine()->GetNextVisitLine(), nullptr);
    EXPECT_EQ(path->GetRandomWorkerGenerate(), nullptr) << "no staff routes, no staff entrance";

    path->Initialize();  // a second call builds nothing more
    EXPECT_EQ(path->m_waitingLineList.size(), 5u);
}

// A customer on the way is noted with RegistIncommingList. A bar slot stays on offer until
// SeatCustomer puts somebody on it, whereas a counter slot is taken as soon as one customer is
// heading there, so the next caller gets the slot behind.
TEST_F(Routes, TwoCustomersMayHeadForTheSameBarSlotButNeverForTheSameCounterSlot) {
    auto* path = f.Make("Paths")->AddComponent<PathController>();
    path->m_watingRoute = {Route({{0, 0, 0}, {2, 0, 0}})};
    path->m_watingCounterRoute = {Route({{0, 0, 5}, {0, 0, 7}})};
    path->Initialize();
    CustomerContoller* a = test::MakeCustomer(f.engine.scene());

    WaitingLine* bar = path->GetWaitingLine();
    ASSERT_EQ(bar, path->FirstWaitingList());
    bar->RegistIncommingList(a);
    EXPECT_EQ(path->GetWaitingLine(), bar) << "walkers do not keep a bar slot";
    bar->SeatCustomer(a);
    EXPECT_EQ(path->GetWaitingLine(), path->m_waitingLineList[1]) << "a standing customer does";

    CounterWaitingLine* counter = path->GetCounterWaitingLine();
    ASSERT_EQ(counter, path->FirstCounterWaitingList());
    counter->RegistIncommingList(test::MakeCustomer(f.engine.scene()));
    EXPECT_EQ(path->GetCounterWaitingLine(), path->m_waitingCountLineList[1]);
    // Every slot gets a walker, the first one a second time, which leaves no slot without one.
    for (CounterWaitingLine* slot : path->m_waitingCountLineList)
        slot->RegistIncommingList(test::MakeCustomer(f.engine.scene()));
    EXPECT_EQ(path->GetCounterWaitingLine(), nullptr) << "a full counter line offers no slot";
}

}  // namespace
}  // namespace sakanova
