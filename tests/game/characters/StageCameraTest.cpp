// How each restaurant frames itself: the camera set up from the stage template, the whole bar of
// the first restaurant on the portrait screen, the follow area that keeps the view on the
// restaurant, the harbour's pier and docked ship in sight from the pier with little street
// under the restaurant, and the zoom the player picks (within the stage's limits, kept in the settings,
// a damaged settings value kept aside rather than lost).
#include "game/characters/StageCamera.h"

#include <gtest/gtest.h>

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/characters/CameraFollow.h"
#include "game/core/GameManager.h"
#include "game/save/SettingsRecord.h"
#include "game/seating/ChairSeat.h"
#include "game/stage/StageTestSupport.h"
#include "game/travel/PortController.h"

namespace sakanova {
namespace {

using engine::Vec3;

class StageFraming : public ::testing::Test {
  protected:
    // A restaurant in play (the first unless named), the camera locked on the boss standing at
    // `boss`.
    void Open(Vec3 boss, const std::string& name = "Stage/Stage01") {
        shipped = std::make_unique<test::ShippedStage>(f.engine, name);
        ASSERT_NE(shipped->stage, nullptr) << shipped->error;
        GameManager::instance()->CurrentStage = shipped->stage;
        framing = shipped->stage->GetComponent<StageCamera>();
        ASSERT_NE(framing, nullptr) << name << " has no StageCamera";
        target = f.Make("Boss")->transform();
        target->SetPosition(boss);
        follow = CameraFollow::instance();
        follow->FollowStart(target, true, true, nullptr);
        f.Frames(1);  // the stage's camera starts
        camera = follow->GetComponent<engine::Camera>();
        camera->pixelSize = {720, 1280};
    }
    bool OnScreen(Vec3 p, float margin = 0) const {
        Vec3 s = camera->WorldToScreenPoint(p);
        return s.z > 0 && s.x >= margin && s.x <= 720 - margin && s.y >= margin && s.y <= 1280 - margin;
    }
    void TearDown() override {
        if (auto* gm = GameManager::TryInstance()) gm->CurrentStage = nullptr;
    }

    test::EngineFixture f;
    std::unique_ptr<test::ShippedStage> shipped;
    StageCamera* framing = nullptr;
    CameraFollow* follow = nullptr;
    engine::Camera* camera = nullptr;
    engine::Transform* target = nullptr;
};

TEST_F(StageFraming, TheStageSetsTheCameraUpAndTheWholeBarIsOnThePortraitScreen) {
    Open(Vec3(2, 0, -3.5f));  // in front of the bar, where he serves it
    EXPECT_EQ(follow->direction, framing->direction);
    EXPECT_FLOAT_EQ(follow->distance, framing->distance);
    EXPECT_FLOAT_EQ(camera->fieldOfView, framing->fieldOfView);
    EXPECT_LT(glm::length(follow->transform()->forward() + glm::normalize(framing->direction)), 1e-4f)
        << "the camera looks along its offset at the boss";
    ASSERT_EQ(shipped->stage->chairSeats.size(), 12u);
    // Wherever he stands along the front of the bar, from its first stool to its last.
    for (float x : {2.0f, -3.5f, 7.5f}) {
        target->SetPosition(Vec3(x, 0, -3.5f));
        f.Frames(1);
        for (const auto& chair : shipped->stage->chairSeats)
            EXPECT_TRUE(OnScreen(chair->transform()->position(), 20))
                << chair->gameObject()->name() << " is off the screen with the boss at x " << x << ": "
                << camera->WorldToScreenPoint(chair->transform()->position()).x << " camera at "
                << follow->transform()->position().x;
        EXPECT_TRUE(OnScreen(target->position(), 100))
            << "the boss is not well inside the picture at x " << x;
    }
}

TEST_F(StageFraming, TheViewStaysOnTheRestaurantAtItsEdgesAndZoomedInFollowsFurther) {
    Open(Vec3(-14, 0, -9));  // the far corner by the door
    EXPECT_FLOAT_EQ(follow->GoalFor(target).x - follow->direction.x * follow->distance, framing->followMin.x);
    EXPECT_TRUE(OnScreen(target->position(), 40)) << "held back at the edge, the view still shows him: "
                                                  << camera->WorldToScreenPoint(target->position()).x << ", "
                                                  << camera->WorldToScreenPoint(target->position()).y;
    framing->SetZoom(framing->zoomMax);
    f.Frames(1);
    EXPECT_LT(follow->GoalFor(target).x - follow->direction.x * follow->distance, framing->followMin.x)
        << "zoomed in, the follow area grows";
    EXPECT_TRUE(OnScreen(target->position(), 40)) << "zoomed in he walked out of the picture";
}

TEST_F(StageFraming, ZoomedOutAsFarAsItGoesTheWholeRoomIsOnScreenFromEitherCorner) {
    Open(Vec3(-14, 0, -9));
    framing->SetZoom(framing->zoomMin);
    ASSERT_LT(framing->Zoom(), 1.0f);
    for (Vec3 boss : {Vec3(-14, 0, -9), Vec3(14, 0, 4), Vec3(0, 0, -3.5f)}) {
        target->SetPosition(boss);
        f.Frames(1);
        for (const auto& chair : shipped->stage->chairSeats)
            EXPECT_TRUE(OnScreen(chair->transform()->position(), 20))
                << chair->gameObject()->name() << " is off the screen zoomed out with the boss at " << boss.x
                << ", " << boss.z;
        EXPECT_TRUE(OnScreen(target->position(), 20)) << "zoomed out he left the picture at " << boss.x;
        // The widest view is the overview of the room, wherever he stands in it.
        for (Vec3 corner : {Vec3(-14, 0, -9), Vec3(14, 0, -9), Vec3(-14, 0, 4), Vec3(14, 0, 4)})
            EXPECT_TRUE(OnScreen(corner)) << "the room's corner at " << corner.x << ", " << corner.z
                                          << " is off the screen zoomed out with the boss at " << boss.x;
    }
}

TEST_F(StageFraming, AtTheHarbourTheBossAtThePierSeesThePierAndTheShipDockedThere) {
    Open(Vec3(0, 0, 0), "Stage/Stage02");
    auto* port = shipped->instance->Find<PortController>();
    ASSERT_NE(port, nullptr);
    ASSERT_NE(port->NPCTransform(), nullptr);
    const Vec3 boss = port->NPCTransform()->position();
    target->SetPosition(boss);
    f.Frames(1);
    Vec3 stay(0);
    for (const auto& r : port->routes)
        if (r.PortStay && r.Route.Get()) stay = r.Route->position();
    engine::GameObject* pier = shipped->stage->gameObject()->FindChild("Pier");
    ASSERT_NE(pier, nullptr);
    const Vec3 p = pier->transform()->position();
    // The ship lies along the shore at its stay point, bow to the west, wheelhouse aft.
    const struct {
        const char* what;
        Vec3 at;
    } sights[] = {
        {"the boss", boss},
        {"the pier's land end", p + Vec3(0, 0, -1.7f)},
        {"the pier's sea end", p + Vec3(0, 0, 1.7f)},
        {"the docked ship's bow", stay + Vec3(-3.7f, 0, 0)},
        {"the docked ship's stern", stay + Vec3(2.6f, 0, 0)},
        {"the docked ship's wheelhouse roof", stay + Vec3(1.3f, 2.2f, 0)},
    };
    for (const auto& sight : sights) {
        Vec3 s = camera->WorldToScreenPoint(sight.at);
        // Well inside the picture: not under the top bar, and left of the right edge's strip
        // where the HUD's buttons stand and a marker already counts as off screen.
        EXPECT_TRUE(s.z > 0 && s.x >= 40 && s.x <= 720 * 0.8f && s.y >= 80 && s.y <= 1280 - 120)
            << sight.what << " is not well in the picture: " << s.x << ", " << s.y;
    }
}

TEST_F(StageFraming, TheHarbourShowsTheRestaurantAndTheSeaWithLittleStreetUnderIt) {
    Open(Vec3(0, 0, 0), "Stage/Stage02");
    engine::GameObject* wall = shipped->stage->gameObject()->FindChild("WallSouthWest");
    ASSERT_NE(wall, nullptr);
    const float wallZ = wall->transform()->position().z;
    // Wherever he works: the door, the counter, the upgrade spots by the front wall, the long
    // table, the VIP corner, a fishing place and the pier.
    const Vec3 places[] = {{11.5f, 0, -11.5f}, {6.4f, 0, -6.8f}, {-11.6f, 0, -8.7f}, {0.65f, 0, -8.7f},
                           {-9.3f, 0, 1.2f},   {10.6f, 0, 3.8f}, {-11, 0, 8.3f},     {12.5f, 0, 8.6f}};
    for (Vec3 at : places) {
        target->SetPosition(at);
        f.Frames(1);
        const Vec3 front = camera->WorldToScreenPoint(Vec3(follow->transform()->position().x, 0, wallZ));
        EXPECT_LT(front.y, 1280 * 0.22f) << "the street under the restaurant takes " << front.y / 12.8f
                                         << "% of the screen with the boss at " << at.x << ", " << at.z;
        EXPECT_TRUE(OnScreen(at, 100))
            << "the boss is not well inside the picture at " << at.x << ", " << at.z;
    }
}

TEST_F(StageFraming, ZoomKeepsToTheLimitsAndIsRememberedInTheSettings) {
    Open(Vec3(2, 0, -3.5f));
    EXPECT_FLOAT_EQ(framing->Zoom(), 1.0f);
    framing->ZoomBy(3);
    EXPECT_NEAR(framing->Zoom(), std::pow(StageCamera::kZoomStep, 3.0f), 1e-4f);
    EXPECT_NEAR(follow->distance, framing->distance / framing->Zoom(), 1e-4f);
    framing->ZoomBy(50);
    EXPECT_FLOAT_EQ(framing->Zoom(), framing->zoomMax);
    framing->ZoomBy(-50);
    EXPECT_FLOAT_EQ(framing->Zoom(), framing->zoomMin);
    framing->SetZoom(1.2f);
    auto stored = SettingsRecord::Read(f.engine.prefs());
    EXPECT_FLOAT_EQ(stored.value(StageCamera::kZoomSetting, 0.0f), 1.2f);

    // The next start of the restaurant comes back at the same zoom, and one beyond this
    // stage's limits (another stage's, or edited by hand) is brought inside them.
    for (auto [kept, expect] :
         {std::pair{1.2f, 1.2f}, {99.0f, framing->zoomMax}, {-3.0f, framing->zoomMin}}) {
        ASSERT_TRUE(SettingsRecord::Set(f.engine.prefs(), StageCamera::kZoomSetting, kept));
        test::Stage01 again(f.engine);
        GameManager::instance()->CurrentStage = again.stage;
        f.Frames(1);
        EXPECT_FLOAT_EQ(again.stage->GetComponent<StageCamera>()->Zoom(), expect) << kept;
    }
}

TEST(Settings, ADamagedValueIsKeptAsideAndTheDefaultsApply) {
    test::EngineFixture f;
    f.engine.prefs().SetString(SettingsRecord::kKey, "not a record");
    EXPECT_TRUE(SettingsRecord::Read(f.engine.prefs()).empty());
    EXPECT_EQ(f.engine.prefs().GetString(SettingsRecord::kKey), "not a record") << "reading changes nothing";
    ASSERT_TRUE(SettingsRecord::Set(f.engine.prefs(), "CameraZoom", 1.5f));
    EXPECT_EQ(f.engine.prefs().GetString(std::string(SettingsRecord::kKey) + ".bad"), "not a record");
    EXPECT_FLOAT_EQ(SettingsRecord::Read(f.engine.prefs()).value("CameraZoom", 0.0f), 1.5f);
    // A second write keeps the first value kept aside.
    f.engine.prefs().SetString(SettingsRecord::kKey, "damaged again");
    ASSERT_TRUE(SettingsRecord::Set(f.engine.prefs(), "CameraZoom", 1.1f));
    EXPECT_EQ(f.engine.prefs().GetString(std::string(SettingsRecord::kKey) + ".bad"), "not a record");
}

TEST(StageCameraValues, WhatTheCameraCannotUseIsNamed) {
    struct Case {
        const char* what;
        void (*spoil)(StageCamera&);
        const char* says;
    };
    const Case cases[] = {
        {"as shipped", [](StageCamera&) {}, ""},
        {"looking up from below", [](StageCamera& c) { c.direction = Vec3(0, -1, -1); }, "direction"},
        {"no distance", [](StageCamera& c) { c.distance = 0; }, "distance"},
        {"a needle's eye", [](StageCamera& c) { c.fieldOfView = 1; }, "fieldOfView"},
        {"a fish eye", [](StageCamera& c) { c.fieldOfView = 170; }, "fieldOfView"},
        {"limits without 1", [](StageCamera& c) { c.zoomMin = 1.2f, c.zoomMax = 2; }, "zoomMin"},
        {"no number", [](StageCamera& c) { c.zoomMax = std::nanf(""); }, "zoomMin"},
        {"a follow area inside out", [](StageCamera& c) { c.followMin.x = 5, c.followMax.x = -5; },
         "followMin"},
    };
    test::EngineFixture f;
    for (const Case& c : cases) {
        auto* framing = f.Make("Stage")->AddComponent<StageCamera>();
        framing->zoomMin = 0.8f, framing->zoomMax = 2;
        c.spoil(*framing);
        const std::string problem = framing->Problem();
        if (*c.says == 0)
            EXPECT_EQ(problem, "") << c.what;
        else
            EXPECT_NE(problem.find(c.says), std::string::npos) << c.what << ": " << problem;
    }
}

}  // namespace
}  // namespace sakanova
