// The tuna ship: the port samples its curved route, sails the ship in to the stay point and
// out past the last point however long a frame is, and the ship hands its tuna to the boss
// alone, freely the first time and after a video later.
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/TriggerBody.h"
#include "engine/physics/TriggerZone.h"
#include "engine/scene/GameObject.h"
#include "game/characters/CharacterTestSupport.h"
#include "game/characters/WorkerController.h"
#include "game/core/VariableManager.h"
#include "game/progress/ProgressTestSupport.h"
#include "game/services/AdsManager.h"
#include "game/stacks/ItemTestSupport.h"
#include "game/stacks/PlayerStack.h"
#include "game/travel/PortController.h"
#include "game/travel/Ship.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

using engine::Vec3;

class PortFixture : public ::testing::Test {
  protected:
    PortFixture() {
        test::CodeItemPool();
        VariableManager* v = VariableManager::instance();
        v->ShipSpeed = 3;
        v->ShipInteractionTime = 2;
        v->ShipGenerateTime = {15, 30};
        v->TunaPieceCount = 8;
        auto ads = std::make_unique<test::ScriptedAds>();
        this->ads = ads.get();
        f.engine.services().ads = std::move(ads);
        AdsManager::instance()->Load([] {});  // the mediation service starts and loads its first video
        UserDataManager::instance()->SetHaptic(false);
        port = f.Make("Port")->AddComponent<PortController>();
        zone = f.Make("Zone", port->transform());
        stand = f.Make("Stand", port->transform())->transform();
        stand->SetPosition(Vec3(0, 0, -2));
        port->m_zone.Reset(zone);
        port->m_npcTransform.Reset(stand);
        engine::GameObject* shipGo = f.Make("Ship", port->transform());
        ship = shipGo->AddComponent<Ship>();
        shipGo->AddComponent<engine::TriggerZone>()->size = Vec3(3);
        port->m_useShip.Reset(ship);
    }
    // A route point at `at` with both handles on it (a straight piece) unless given.
    void Point(const Vec3& at, bool stay = false, bool changeEuler = false) {
        PortController::ShipRoute r;
        r.Route.Reset(f.Make("Route", port->transform())->transform());
        r.Route->SetPosition(at);
        r.PortStay = stay;
        r.ChangeEuler = changeEuler;
        port->routes.push_back(r);
    }
    // In along the pier to a stay point 9 units out, then 6 and 3 units on to the open sea.
    void HarbourRoute() {
        Point(Vec3(-9, 0, 0));
        Point(Vec3(0, 0, 0), true);
        Point(Vec3(6, 0, 0));
        Point(Vec3(9, 0, 0));
        port->Initialize();
    }
    // Sails frames of `dt` until the ship is in `state`, at most `seconds`. Frames of the
    // engine's own length run the whole game; longer ones sail the port alone, as the
    // engine would never hand out such a frame but a stalled machine may come close.
    bool SailUntil(ShipState state, double seconds, float dt = 1.0f / 60.0f) {
        for (double t = 0; t < seconds; t += dt) {
            if (ship->ShipState == state) return true;
            if (dt <= 1.0f / 60.0f)
                f.Frames(1, dt);
            else
                port->Sail(dt);
        }
        return ship->ShipState == state;
    }

    test::EngineFixture f;
    test::ScriptedAds* ads = nullptr;
    PortController* port = nullptr;
    Ship* ship = nullptr;
    engine::GameObject* zone = nullptr;
    engine::Transform* stand = nullptr;
};

TEST_F(PortFixture, TheRouteIsSampledAHundredAndOneTimesPerPieceWithItsRunningLength) {
    Point(Vec3(0, 0, 0));
    Point(Vec3(10, 0, 0));
    Point(Vec3(10, 0, 10));
    // A curved second piece: the handles pull it out towards +x.
    PortController::ShipRoute& b = port->routes[1];
    b.BezierCurveNext.Reset(f.Make("Next", port->transform())->transform());
    b.BezierCurveNext->SetPosition(Vec3(14, 0, 3));
    port->SampleRoute();

    ASSERT_EQ(port->m_pointPositionList.size(), 1u + 2 * 101) << "the start, then 101 samples a piece";
    ASSERT_EQ(port->m_lengthList.size(), 3u);
    EXPECT_FLOAT_EQ(port->m_lengthList[0], 0);
    // The last sample of a piece is just short of its end point: t adds up to just below 1.
    EXPECT_NEAR(port->m_lengthList[1], 10.0f, 1e-3f);
    EXPECT_GT(port->m_lengthList[2] - port->m_lengthList[1], 10.0f)
        << "the bowed piece is longer than its chord";
    for (size_t i = 1; i < port->m_pointLengthList.size(); ++i)
        ASSERT_GE(port->m_pointLengthList[i], port->m_pointLengthList[i - 1]) << i;

    struct Case {
        float length;
        Vec3 want;
    } cases[] = {{-1, Vec3(0, 0, 0)},
                 {0, Vec3(0, 0, 0)},
                 {5, Vec3(5, 0, 0)},
                 {1e6f, port->m_pointPositionList.back()}};
    for (const Case& c : cases) {
        Vec3 at = port->PointAt(c.length);
        EXPECT_NEAR(glm::distance(at, c.want), 0.0f, 1e-3f) << "length " << c.length;
    }
}

TEST_F(PortFixture, BeforeThePortOpensTheShipStaysHiddenAndNoDepartureIsTimed) {
    HarbourRoute();
    EXPECT_FALSE(ship->gameObject()->activeSelf());
    EXPECT_FALSE(zone->activeSelf());
    f.Seconds(60);
    EXPECT_EQ(ship->ShipState, ShipState::None);
    EXPECT_FALSE(ship->gameObject()->activeSelf());
}

TEST_F(PortFixture, TheShipStopsExactlyOnItsStayPointWhateverTheFrameAndReturnsPastTheLastPoint) {
    // Frames from ordinary to far longer than a whole piece, and a zero-length one first.
    for (float dt : {1.0f / 60.0f, 0.7f, 5.0f}) {
        SCOPED_TRACE(dt);
        port->routes.clear();
        ship->SetState(ShipState::None);
        HarbourRoute();
        port->GenerateShip(true);
        ASSERT_EQ(ship->ShipState, ShipState::PortIn);
        EXPECT_TRUE(ship->gameObject()->activeSelf());
        port->Sail(0.0f);
        EXPECT_NEAR(glm::distance(ship->transform()->position(), Vec3(-9, 0, 0)), 0, 1e-4f);

        ASSERT_TRUE(SailUntil(ShipState::PortStay, 10, dt));
        EXPECT_FLOAT_EQ(ship->MoveLength, port->m_lengthList[1]);
        EXPECT_NEAR(glm::distance(ship->transform()->position(), Vec3(0, 0, 0)), 0, 0.01f);
        EXPECT_TRUE(zone->activeSelf()) << "the pier's zone shows while the ship waits";
        EXPECT_TRUE(ship->UI().shown);
        EXPECT_TRUE(ship->UI().free);
        f.Seconds(30);
        EXPECT_EQ(ship->ShipState, ShipState::PortStay) << "no departure without a hand-over";

        // Out: one frame of 5 s passes both remaining points; the ship must not sail on off
        // its samples but go back to wait for its next round.
        ship->SetState(ShipState::PortOut);
        EXPECT_FALSE(ship->UI().shown);
        ASSERT_TRUE(SailUntil(ShipState::Disable, 10, dt));
        EXPECT_FALSE(ship->gameObject()->activeSelf());
        EXPECT_FALSE(zone->activeSelf());
        EXPECT_GE(port->m_generateTime, 15 - dt);
        EXPECT_LE(port->m_generateTime, 30);
    }
}

TEST_F(PortFixture, TheNextShipComesWithinTheGenerateTimeAndAsksForAVideo) {
    HarbourRoute();
    port->GenerateShip(true);
    ASSERT_TRUE(SailUntil(ShipState::PortStay, 10));
    ship->SetState(ShipState::PortOut);
    ASSERT_TRUE(SailUntil(ShipState::Disable, 10));
    ASSERT_TRUE(SailUntil(ShipState::PortIn, 31)) << "the next ship within the longest interval";
    EXPECT_FALSE(ship->m_free);
    ASSERT_TRUE(ship->Max()) << "a fresh tuna aboard";
    // Sent again while it sails, it keeps its round and its one tuna.
    port->GenerateShip(true);
    EXPECT_FALSE(ship->m_free);
    EXPECT_EQ(ship->StackCount(), 1);
}

TEST_F(PortFixture, ASternPointMakesTheShipFaceAgainstItsTravel) {
    Point(Vec3(0, 0, 0));
    Point(Vec3(0, 0, 10), false, true);
    Point(Vec3(0, 0, 20));
    port->Initialize();
    port->GenerateShip(true);
    f.Seconds(2);  // bow first along +z
    EXPECT_GT(ship->transform()->forward().z, 0.9f);
    f.Seconds(2);  // past the stern point: the ship turns to face back while it sails on
    ASSERT_EQ(ship->ShipState, ShipState::PortIn);
    EXPECT_TRUE(port->reverseDirection);
    EXPECT_LT(ship->transform()->forward().z, -0.9f);
}

class ShipHandOver : public PortFixture {
  protected:
    ShipHandOver() {
        HarbourRoute();
        boss = test::MakeBoss(f.engine.scene(), Vec3(20, 0, 20), false);
    }
    void Dock(bool free) {
        port->GenerateShip(free);
        ASSERT_TRUE(SailUntil(ShipState::PortStay, 10));
    }
    void BossTo(const Vec3& at) { boss.player->transform()->SetPosition(at); }
    test::Boss boss;
};

TEST_F(ShipHandOver, TheFirstTunaGoesToTheBossAfterTheInteractionTimeBeyondHisCarryLimit) {
    Dock(true);
    // Fill his hands first: the tuna is handed over past the limit.
    while (!boss.pile->Max())
        boss.pile->AddStack(PickupObjectManager::instance()->CreatePickupObject(PickupObjectType::Fish01),
                            true);
    int carried = boss.pile->StackCount();
    BossTo(Vec3(0, 0, 0));
    f.Seconds(1);
    EXPECT_GT(ship->UI().gauge, 0.3f);
    EXPECT_LT(ship->UI().gauge, 0.7f);
    EXPECT_EQ(ship->ShipState, ShipState::PortStay);
    f.Seconds(1.2);
    EXPECT_EQ(ship->ShipState, ShipState::PortOut);
    EXPECT_EQ(boss.pile->StackCount(), carried + 1);
    EXPECT_NE(boss.pile->GetTuna(), nullptr);
    EXPECT_FALSE(ship->Max());
    EXPECT_EQ(ads->shown, 0) << "the first tuna is free";
}

TEST_F(ShipHandOver, OnlyTheBossCountsAndLeavingEmptiesTheGauge) {
    Dock(true);
    engine::GameObject* worker = f.Make("Worker");
    worker->AddComponent<WorkerController>();
    worker->AddComponent<engine::TriggerBody>()->radius = 0.3f;
    worker->transform()->SetPosition(Vec3(0.5f, 0, 0));
    f.Seconds(3);
    EXPECT_EQ(ship->ShipState, ShipState::PortStay) << "a worker on the pier takes nothing";
    EXPECT_FLOAT_EQ(ship->UI().gauge, 0);

    BossTo(Vec3(0, 0, 0));
    f.Seconds(1.5);
    worker->transform()->SetPosition(Vec3(30, 0, 0));  // the worker walks off; the boss stays
    f.Seconds(0.1);
    EXPECT_TRUE(ship->m_onEnter) << "another figure leaving does not clear the boss";
    BossTo(Vec3(20, 0, 20));
    f.Seconds(0.1);
    EXPECT_FALSE(ship->m_onEnter);
    EXPECT_FLOAT_EQ(ship->UI().gauge, 0);
    BossTo(Vec3(0, 0, 0));
    f.Seconds(1.5);
    EXPECT_EQ(ship->ShipState, ShipState::PortStay) << "the gauge starts again from 0 on re-entering";
    f.Seconds(0.7);
    EXPECT_EQ(ship->ShipState, ShipState::PortOut);
}

TEST_F(ShipHandOver, LaterTunasNeedAWatchedVideoAndARefusalWaitsForTheBossToComeBack) {
    Dock(false);
    ads->reward = false;
    BossTo(Vec3(0, 0, 0));
    f.Seconds(2.5);
    EXPECT_EQ(ads->shown, 1);
    EXPECT_EQ(ship->ShipState, ShipState::PortStay);
    EXPECT_TRUE(ship->Max()) << "a declined video keeps the tuna aboard";
    f.Seconds(3);
    EXPECT_EQ(ads->shown, 1) << "standing on asks nothing more: he must step out and in";

    ads->reward = true;
    BossTo(Vec3(20, 0, 20));
    f.Seconds(0.1);
    BossTo(Vec3(0, 0, 0));
    f.Seconds(2.5);
    EXPECT_EQ(ads->shown, 2);
    EXPECT_EQ(ship->ShipState, ShipState::PortOut);
    EXPECT_NE(boss.pile->GetTuna(), nullptr);

    // With no video to show at all (the headless default) the ship just keeps waiting.
    ASSERT_TRUE(SailUntil(ShipState::Disable, 10));
    ASSERT_TRUE(SailUntil(ShipState::PortStay, 45));
    ads->ready = false;
    BossTo(Vec3(20, 0, 20));
    f.Seconds(0.1);
    BossTo(Vec3(0, 0, 0));
    f.Seconds(3);
    EXPECT_EQ(ship->ShipState, ShipState::PortStay);
    EXPECT_TRUE(ship->Max());
    EXPECT_FALSE(ship->m_ads);
}

}  // namespace
}  // namespace sakanova
