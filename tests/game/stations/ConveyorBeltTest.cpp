// The conveyor belt's loop, its slots and the bar's serving on it.
#include "game/stations/Sushibar_ConveyorBelt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/physics/TriggerBody.h"
#include "engine/physics/TriggerZone.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layer.h"
#include "game/characters/CustomerContoller.h"
#include "game/core/VariableManager.h"
#include "game/save/UserDataManager.h"
#include "game/seating/ChairSeat.h"
#include "game/stacks/ItemTestSupport.h"
#include "game/stations/ChefSeat_Conveyor.h"
#include "game/stations/Sushibar_ChefChecker_Conveyor.h"
#include "game/stations/Sushibar_Conveyor.h"
#include "game/stations/Sushibar_EatChecker_Conveyor.h"
#include "game/stations/Sushibar_FoodObject_Conveyor.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

using engine::Vec3;
using T = PickupObjectType;

// The end curve measured very finely: the belt's 100 chords may fall short of it only a little.
float FineCurveLength(const Sushibar_ConveyorBelt& b) {
    // Summed in double, since adding 20,000 tiny lengths in float would pile up rounding error
    // close to the tolerance being tested.
    double sum = 0;
    Vec3 prev = b.corners[0];
    // Ends at 20000 so that t reaches 1 and the last piece of the curve is counted.
    for (int i = 1; i <= 20000; ++i) {
        Vec3 next = Sushibar_ConveyorBelt::Bezier(b.corners[0], b.p[0], b.p[1], b.corners[1], i / 20000.0f);
        sum += glm::length(next - prev);
        prev = next;
    }
    return static_cast<float>(sum);
}

// Compares by distance, not by component, and prints both points so that a failure shows which
// axis is off.
void ExpectNear(const Vec3& a, const Vec3& b, const char* what) {
    EXPECT_LT(glm::length(a - b), 1e-4f) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") vs ("
                                         << b.x << ", " << b.y << ", " << b.z << ")";
}

// Gives the tests a bare belt without a bar, so they can set levels, distances and speeds
// themselves and read the slots directly. The item pool is there because filling a slot creates
// items.
class Belt : public ::testing::Test {
  protected:
    // A belt at `at` on the bar's default tuning (RailSpace 0.6, corner 0.85, dish 0.5).
    Sushibar_ConveyorBelt* MakeBelt(const Vec3& at = Vec3(0), float yaw = 0) {
        engine::GameObject* go = f.Make("Belt");
        // Position and yaw are set before Initialize. The corners are in world space: a belt at x
        // = 6 has its first corner at x = 8.
        go->transform()->SetPosition(at);
        go->transform()->SetEulerAngles(Vec3(0, yaw, 0));
        auto* belt = go->AddComponent<Sushibar_ConveyorBelt>();
        belt->Initialize();
        return belt;
    }
    // The gap from each slot to the next along the loop.
    static std::vector<float> Gaps(const Sushibar_ConveyorBelt& b) {
        std::vector<float> gaps;
        // Follows the Next links and not the list order, because the two part once slots have
        // passed the seam or been inserted.
        for (Sushibar_FoodObject_Conveyor* s : b.m_conveyorObjects) {
            float g = s->Next->MoveLength - s->MoveLength;
            // The pair across the seam gives a negative difference. With 23 slots on 11.925, the
            // last sits at 11.407 and its Next at 0, so -11.407 + 11.925 = 0.518, the same gap as
            // elsewhere.
            if (g < 0) g += b.allLength;
            gaps.push_back(g);
        }
        return gaps;
    }

    test::EngineFixture f;
    PickupObjectManager* pool = test::CodeItemPool();
};

TEST_F(Belt, GeometryOfTheLoopAtLevelsOneAndTwo) {
    // The right end stays at +2 and only the left end moves out, so the straight grows from 4 to
    // 8. The slot count is the length over the dish size, rounded down: 11.925 / 0.5 = 23.85 gives
    // 23, and 19.925 / 0.5 = 39.85 gives 39.
    struct Case {
        int barLv;  // SetRail gets 2 × level − 1
        float leftX, straight, all;
        int slots;
    };
    for (Case c : {Case{1, -2, 4, 11.92533f, 23}, Case{2, -6, 8, 19.92533f, 39}}) {
        SCOPED_TRACE(c.barLv);
        // Placed off the origin, so a corner that left out the belt's own position would be
        // caught.
        Sushibar_ConveyorBelt* b = MakeBelt(Vec3(6, 0.9f, 0));
        b->SetRail(2 * c.barLv - 1);
        ExpectNear(b->corners[0], Vec3(8, 0.9f, -0.6f), "corner 0");
        ExpectNear(b->corners[1], Vec3(8, 0.9f, 0.6f), "corner 1");
        ExpectNear(b->corners[2], Vec3(6 + c.leftX, 0.9f, 0.6f), "corner 2");
        ExpectNear(b->corners[3], Vec3(6 + c.leftX, 0.9f, -0.6f), "corner 3");
        // The control points lie 0.85 beyond the corners, 8 + 0.85 on the right. They shape the
        // curve, which does not pass through them.
        ExpectNear(b->p[0], Vec3(8.85f, 0.9f, -0.6f), "p 0");
        ExpectNear(b->p[1], Vec3(8.85f, 0.9f, 0.6f), "p 1");
        ExpectNear(b->p[2], Vec3(6 + c.leftX - 0.85f, 0.9f, 0.6f), "p 2");
        ExpectNear(b->p[3], Vec3(6 + c.leftX - 0.85f, 0.9f, -0.6f), "p 3");
        EXPECT_NEAR(b->straightLength, c.straight, 1e-4f);
        // A hundred chords, t = 1 included: just short of the true length.
        float fine = FineCurveLength(*b);
        // Chords cut inside a curve, so their sum must be smaller than the fine measure.
        EXPECT_LT(b->cornerLength, fine);
        // The margin is tight enough to notice a missing last chord. Near t = 1 the curve covers
        // about 3 x 0.85 / 100 = 0.026 per chord, far more than 0.0002.
        EXPECT_GT(b->cornerLength, fine - 2e-4f);
        EXPECT_NEAR(b->allLength, 2 * (c.straight + b->cornerLength), 1e-4f);
        EXPECT_NEAR(b->allLength, c.all, 1e-3f);
        EXPECT_EQ(b->dishCount, c.slots);
        EXPECT_EQ(static_cast<int>(b->m_conveyorObjects.size()), c.slots);
        // Rounding the count down leaves a remainder, which is spread over all the gaps: 0.518
        // apart at level 1, not 0.5.
        for (float g : Gaps(*b)) EXPECT_NEAR(g, b->allLength / c.slots, 1e-4f);
    }
}

TEST_F(Belt, PlacesASlotOnEachPieceOfTheLoopAndWrapsPastItsLength) {
    Sushibar_ConveyorBelt* b = MakeBelt();
    b->SetRail(1);
    // One slot serves as a probe: its distance is set by hand and SetPosition turns that into a
    // place on the loop.
    Sushibar_FoodObject_Conveyor* s = b->m_conveyorObjects.front();
    // Distance runs over the right-hand curve, the front straight, the left-hand curve and the
    // back straight, so the pieces start at 0, c, c + l and 2c + l.
    float c = b->cornerLength, l = b->straightLength;
    struct Case {
        float distance, stored;
        Vec3 at;
        const char* where;
    };
    // The control points mirror each other, so half the curve's length is also t = 0.5.
    Vec3 mid = Sushibar_ConveyorBelt::Bezier(b->corners[0], b->p[0], b->p[1], b->corners[1], 0.5f);
    Vec3 leftMid = Sushibar_ConveyorBelt::Bezier(b->corners[2], b->p[2], b->p[3], b->corners[3], 0.5f);
    // On a curve, t is the distance into it over the curve's length: 0.1 / 1.963 is about 0.051.
    Vec3 wrapped = Sushibar_ConveyorBelt::Bezier(b->corners[0], b->p[0], b->p[1], b->corners[1], 0.1f / c);
    for (Case k :
         {Case{0, 0, b->corners[0], "start of the right-hand curve"},
          Case{c / 2, c / 2, mid, "middle of the right-hand curve"},
          Case{c + 1, c + 1, b->corners[1] - Vec3(1, 0, 0), "front straight"},
          Case{c + l + c / 2, c + l + c / 2, leftMid, "middle of the left-hand curve"},
          Case{2 * c + l + 1.5f, 2 * c + l + 1.5f, b->corners[3] + Vec3(1.5f, 0, 0), "back straight"},
          Case{b->allLength + 0.1f, 0.1f, wrapped, "past the end: round again"}}) {
        SCOPED_TRACE(k.where);
        s->MoveLength = k.distance;
        // SetPosition also writes the wrapped distance back to the slot, which the check on
        // MoveLength below reads.
        b->SetPosition(s);
        EXPECT_NEAR(s->MoveLength, k.stored, 1e-4f);
        ExpectNear(s->transform()->position(), k.at, k.where);
    }
    // Facing the way it travels: on the back straight, towards +x.
    s->MoveLength = 2 * c + l + 1.0f;
    b->SetPosition(s);
    s->MoveLength = 2 * c + l + 1.2f;
    b->SetPosition(s);
    ExpectNear(s->transform()->forward(), Vec3(1, 0, 0), "facing");
}

TEST_F(Belt, GrowingInsertsNewSlotsBehindTheFurthestAndRespacesWithoutMovingTheNextOne) {
    Sushibar_ConveyorBelt* b = MakeBelt(Vec3(6, 0, 0));
    b->SetRail(1);
    // At 1.25 a second and boost 1 this moves the slots 4.125 along the loop, so the list's first
    // entry is no longer the one nearest the start.
    b->MoveSlots(3.3f);  // well past the seam for some slots
    // A reference, so the loops and the size check after the growth see the new slots too.
    const auto& list = b->m_conveyorObjects;
    // Finds the last slot before the seam. Its Next is then the first one after the seam.
    int furthest = 0;
    for (int i = 1; i < static_cast<int>(list.size()); ++i)
        if (list[i]->MoveLength > list[furthest]->MoveLength) furthest = i;
    Sushibar_FoodObject_Conveyor* far = list[furthest];
    Sushibar_FoodObject_Conveyor* next = far->Next;
    Sushibar_FoodObject_Conveyor* before = far->Prev;
    // Length and place are noted before the growth, as this slot is the anchor that the others are
    // spaced from.
    float nextLength = next->MoveLength;
    Vec3 nextAt = next->transform()->position();
    // A copy of the old slots, needed to tell the inserted ones apart once the list has grown.
    std::set<Sushibar_FoodObject_Conveyor*> old(list.begin(), list.end());

    b->SetRail(3);
    ASSERT_EQ(b->dishCount, 39);
    EXPECT_NEAR(next->MoveLength, nextLength, 1e-5f);
    // The place holds as well as the distance, because this slot is on the right-hand curve, and
    // that end does not move when the rail grows to the left.
    ExpectNear(next->transform()->position(), nextAt, "the slot after the furthest");
    // The 16 new slots sit together between the old furthest slot's predecessor and itself.
    Sushibar_FoodObject_Conveyor* s = before->Next;
    for (int i = 0; i < 16; ++i, s = s->Next) EXPECT_FALSE(old.count(s)) << "new slot " << i;
    EXPECT_EQ(s, far);
    for (float g : Gaps(*b)) EXPECT_NEAR(g, b->allLength / 39, 1e-4f);
    // The ring is closed both ways.
    for (Sushibar_FoodObject_Conveyor* x : list) EXPECT_EQ(x->Next->Prev, x);
    // A lower or equal level never removes slots.
    b->SetRail(3);
    EXPECT_EQ(static_cast<int>(list.size()), 39);
}

TEST_F(Belt, MotionFollowsTheRailSpeedAndTheBoost) {
    Sushibar_ConveyorBelt* b = MakeBelt();
    b->SetRail(1);
    Sushibar_FoodObject_Conveyor* s = b->m_conveyorObjects.front();
    for (float boost : {1.0f, 2.0f, 3.0f}) {
        SCOPED_TRACE(boost);
        b->SetSpeed(boost);
        // Starts from 0 for each boost, so the distance read is this move alone: 1.25 x 0.5 x 3 =
        // 1.875 at the last one.
        s->MoveLength = 0;
        b->SetPosition(s);
        b->MoveSlots(0.5f);
        EXPECT_NEAR(s->MoveLength, 1.25f * 0.5f * boost, 1e-5f);
    }
    // Driven by the frames: one second at ×1 is RailSpeed along the loop.
    b->SetSpeed(1);
    // The slot is at 1.875 here and ends at 3.125, well short of the 11.925 where it would wrap,
    // so plain addition holds.
    float start = s->MoveLength;
    f.Frames(60);
    EXPECT_NEAR(s->MoveLength, start + 1.25f, 1e-3f);
}

TEST_F(Belt, ADishOfSushi07SitsTurned45Degrees) {
    Sushibar_ConveyorBelt* b = MakeBelt();
    b->SetRail(1);
    Sushibar_FoodObject_Conveyor* s = b->m_conveyorObjects.front();
    s->SetDish(T::Sushi07, true);
    EXPECT_NEAR(s->m_rotateObject.Get()->localEulerAngles().y, 45, 1e-3f);
    ASSERT_FALSE(s->m_pickupObjects.empty());
    EXPECT_EQ(s->m_pickupObjects.front()->PickupObjectType(), T::Dish) << "the plate comes first";
    // Eating hands the items over to the caller and leaves the slot with none, ready for another
    // dish.
    auto eaten = s->SetEat(f.Make("EatPoint")->transform(), false);
    EXPECT_TRUE(s->IsEmpty());
    EXPECT_TRUE(s->m_pickupObjects.empty());
    EXPECT_FALSE(eaten.empty());
    // Slots are reused, so the turn must not stay behind for a dish that sits straight.
    s->SetDish(T::Sushi01, true);
    EXPECT_NEAR(s->m_rotateObject.Get()->localEulerAngles().y, 0, 1e-3f);
}

TEST_F(Belt, SavedDishesFillRandomEmptySlotsAndWhatDoesNotFitWaitsForTheNextBar) {
    engine::GameObject* barObject = f.Make("Bar");
    auto* bar = barObject->AddComponent<Sushibar_Conveyor>();
    engine::GameObject* beltObject = f.Make("Belt", barObject->transform());
    // The belt is handed to the bar before SetLv and Initialize, which leave it with its 23 slots.
    bar->m_sushibarRail = beltObject->AddComponent<Sushibar_ConveyorBelt>();
    bar->SetLv(1);
    bar->Initialize(0);
    EXPECT_EQ(bar->No, 1);
    Sushibar_ConveyorBelt* b = bar->Belt();
    ASSERT_EQ(b->dishCount, 23);
    // Fills slots 2 to 22, so exactly two stay empty for three saved dishes.
    for (int i = 2; i < 23; ++i) b->m_conveyorObjects[i]->SetDish(T::Sushi01, true);
    std::vector<int> saved = {static_cast<int>(T::Sushi02), static_cast<int>(T::Sushi03),
                              static_cast<int>(T::Sushi04)};
    // The list is changed in place: placed dishes are taken out from the front, and the rest stays
    // for the next bar.
    bar->Load_SetFood(saved);
    EXPECT_EQ(saved, std::vector<int>{static_cast<int>(T::Sushi04)});
    // Which of the two slots gets which dish is random, so they are compared as a set without
    // order.
    std::multiset<T> first2 = {b->m_conveyorObjects[0]->SushiType, b->m_conveyorObjects[1]->SushiType};
    EXPECT_EQ(first2, (std::multiset<T>{T::Sushi02, T::Sushi03}));
    // A loaded dish must also be on the filled layer, as that is the one the eat zone detects.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(b->m_conveyorObjects[i]->gameObject()->layer(),
                  static_cast<int>(engine::Layer::RailObject));
}

// A chair whose eat zone sits on the back straight, and a belt running past it.
class EatZone : public Belt {
  protected:
    void SetUp() override {
        f.engine.time().fixedDeltaTime = 1.0f / 60.0f;
        engine::GameObject* barObject = f.Make("Bar");
        bar = barObject->AddComponent<Sushibar_Conveyor>();
        bar->m_sushibarRail = f.Make("Belt", barObject->transform())->AddComponent<Sushibar_ConveyorBelt>();
        bar->SetLv(1);
        bar->Initialize(0);
        engine::GameObject* chairObject = f.Make("Chair");
        chair = chairObject->AddComponent<ChairSeat>();
        chair->m_foodTransform = f.Make("Food", chairObject->transform())->transform();
        // Comes before the recording action is set below, so that the recording one is what the
        // chair ends up with.
        bar->Regist(chair);
        // Count what the bar's eat action is offered, instead of playing the eating.
        chair->m_eatAction = [this](ChairSeat*, Sushibar_FoodObject* food, bool fly) {
            offered.push_back(food);
            EXPECT_TRUE(fly);
        };
        engine::GameObject* zoneObject = f.Make("EatChecker");
        // z = -0.6 is the line of the back straight, so each slot crosses this zone once in a
        // turn.
        zoneObject->transform()->SetPosition(Vec3(0, 0, -0.6f));
        auto* zone = zoneObject->AddComponent<engine::TriggerZone>();
        zone->size = Vec3(0.4f, 1, 0.6f);
        // Only filled slots are on this layer. Blank ones pass without entering the zone.
        zone->detectLayers = {engine::Layer::RailObject};
        zoneObject->AddComponent<Sushibar_EatChecker_Conveyor>()->m_sushibarChair = chair;
        customer = f.Make("Customer")->AddComponent<CustomerContoller>();
    }
    // Sets both marks of a taken chair. The test below clears both to empty it again.
    void Seat() {
        chair->Customer = customer;
        chair->Sit = true;
    }
    // One full turn of the belt.
    void Turn() { f.Seconds(b()->allLength / 1.25f + 0.1f); }
    Sushibar_ConveyorBelt* b() { return bar->Belt(); }

    Sushibar_Conveyor* bar = nullptr;
    ChairSeat* chair = nullptr;
    CustomerContoller* customer = nullptr;
    std::vector<Sushibar_FoodObject*> offered;
};

TEST_F(EatZone, OnlyAFilledSlotIsOfferedAndOnlyToASeatedChairThatIsNotEating) {
    Sushibar_FoodObject_Conveyor* dish = b()->m_conveyorObjects[5];
    dish->SetDish(T::Sushi01, true);
    // SetDish does not stand in for this: the layer is set separately, and the zone goes by the
    // layer.
    dish->SetRailLayer(true);
    struct Case {
        bool seated, eating;
        size_t offers;
        const char* what;
    };
    for (Case c : {Case{false, false, 0, "empty chair"}, Case{true, true, 0, "already eating"},
                   Case{true, false, 1, "seated and waiting"}}) {
        SCOPED_TRACE(c.what);
        offered.clear();
        chair->Customer.Reset(nullptr);
        chair->Sit = false;
        if (c.seated) Seat();
        chair->Eat = c.eating;
        // A turn lasts 11.925 / 1.25, about 9.5 s, plus a tenth, so the dish passes the chair
        // wherever it started.
        Turn();
        ASSERT_EQ(offered.size(), c.offers);
        if (c.offers) {
            EXPECT_EQ(offered.front(), dish) << "the only dish, never an empty slot";
        }
        // The recording action takes nothing, so the dish is still there for the next case.
        EXPECT_FALSE(dish->IsEmpty()) << "the dish rides on";
    }
    // A slot with a dish still on the blank layer is not seen at all.
    offered.clear();
    // The chair is still seated and waiting from the last case and the slot is still filled, so
    // only the layer can keep the offer away.
    dish->SetRailLayer(false);
    Turn();
    EXPECT_TRUE(offered.empty());
}

TEST_F(EatZone, EatingThroughTheBarEmptiesTheSlotAndPutsItOnTheBlankLayer) {
    Sushibar_FoodObject_Conveyor* dish = b()->m_conveyorObjects[3];
    dish->SetDish(T::Sushi02, true);
    dish->SetRailLayer(true);
    // Calls the bar itself and not the chair's recording action, so the dish is really eaten.
    bar->EatAction(chair, dish, false);
    EXPECT_TRUE(dish->IsEmpty());
    // The layer must follow the contents: on the blank one the slot no longer reaches the eat
    // zones but can still be found by a chef's checker.
    EXPECT_EQ(dish->gameObject()->layer(), static_cast<int>(engine::Layer::RailObject_Blank));
    EXPECT_TRUE(chair->Eat);
}

TEST_F(EatZone, AChefFindsAnEmptySlotInItsZoneAndServesIntoIt) {
    // The chef behind the front straight, its checker over the belt; every slot but one is full.
    engine::GameObject* chefObject = f.Make("ChefSeat");
    auto* chef = chefObject->AddComponent<ChefSeat_Conveyor>();
    engine::GameObject* checkerObject = f.Make("ChefChecker", chefObject->transform());
    checkerObject->transform()->SetPosition(Vec3(0, 0, 0.6f));
    auto* zone = checkerObject->AddComponent<engine::TriggerZone>();
    // One unit is longer than the 0.52 between slots, so there is nearly always a slot in the
    // zone, usually a full one.
    zone->size = Vec3(1.0f, 1, 0.6f);
    // Both layers are watched, so full slots enter as well and the query has to pass over them.
    zone->detectLayers = {engine::Layer::RailObject, engine::Layer::RailObject_Blank};
    auto* checker = checkerObject->AddComponent<Sushibar_ChefChecker_Conveyor>();
    bar->Regist(chef);
    // Registering the chef is what supplies both functions. The test stops here if one is unset,
    // since both are called below.
    ASSERT_TRUE(chef->m_blankQuery);
    ASSERT_TRUE(chef->m_cookAction);
    Sushibar_FoodObject_Conveyor* blank = b()->m_conveyorObjects[7];
    for (Sushibar_FoodObject_Conveyor* s : b()->m_conveyorObjects)
        if (s != blank) {
            s->SetDish(T::Sushi01, true);
            s->SetRailLayer(true);
        }
    // A full rail: the chef finds nothing until the empty slot passes.
    Sushibar_FoodObject* found = nullptr;
    int frames = 0;
    // Twelve seconds is more than the 9.5 s of a full turn, so the one empty slot must come by
    // before the loop gives up.
    for (; frames < 60 * 12 && !found; ++frames) {
        f.Frames(1);
        if (!checker->enterObjectList.empty() && !found) found = chef->m_blankQuery();
    }
    ASSERT_EQ(found, blank);
    // Only the growth is compared, so entries already in the save do not matter.
    int saved = static_cast<int>(UserDataManager::instance()->GetFoodList().size());
    chef->m_cookAction(T::Sushi03, found, Vec3(0, 1, 1.4f));
    EXPECT_EQ(blank->SushiType, T::Sushi03);
    EXPECT_EQ(blank->gameObject()->layer(), static_cast<int>(engine::Layer::RailObject));
    EXPECT_EQ(static_cast<int>(UserDataManager::instance()->GetFoodList().size()), saved + 1);
    EXPECT_EQ(blank->PickupObjectState(), PickupObjectState::Fly) << "the dish flies from the board";
    // The slot travels 2.5 units meanwhile, so the flying dish has to land on a moving target and
    // not where the slot was when it was served.
    f.Seconds(2);
    EXPECT_EQ(blank->PickupObjectState(), PickupObjectState::Idle);
    EXPECT_LT(glm::length(blank->MoveObjectPosition() - blank->transform()->position()), 0.05f)
        << "it rides in its slot";
    EXPECT_EQ(chef->m_blankQuery(), nullptr) << "no empty slot left";
}

}  // namespace
}  // namespace sakanova
