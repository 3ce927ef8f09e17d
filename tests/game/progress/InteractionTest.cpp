// Interactions set up from the save without motion, and opened with their tweens.
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/TweenScale.h"
#include "game/progress/ObjectInteractionFishingPlace.h"
#include "game/progress/ProgressTestSupport.h"
#include "game/progress/SushibarInteraction.h"
#include "game/seating/ChairSeat.h"
#include "game/stations/Sushibar.h"

namespace sakanova {
namespace {

class InteractionTest : public ::testing::Test, public test::SpotFixture {
  protected:
    // Builds the smallest thing with everything an opening touches: one object for each look and
    // one tween that grows from 0 to 1 in half a second. The tween is also handed out so that a
    // test can watch it.
    ObjectInteraction* MakeThing(engine::TweenScale** tweenOut) {
        engine::GameObject* go = f.Make("Thing");
        auto* thing = go->AddComponent<ObjectInteraction>();
        thing->m_openObject = f.Make("Open", go->transform());
        thing->m_closeObject = f.Make("Closed", go->transform());
        auto* tween = f.Make("Grow", go->transform())->AddComponent<engine::TweenScale>();
        tween->startScale = engine::Vec3(0);
        tween->endScale = engine::Vec3(1);
        tween->playTime = 0.5f;
        thing->tweens = {tween};
        *tweenOut = tween;
        return thing;
    }
};

TEST_F(InteractionTest, RestoredOpenItJumpsToItsEndLookWithoutMotion) {
    engine::TweenScale* tween = nullptr;
    ObjectInteraction* thing = MakeThing(&tween);
    // Starts from the wrong scale on purpose. A new object might already have scale 1, and the
    // check below would then pass without any work by Initialize.
    tween->transform()->SetLocalScale(engine::Vec3(0));
    thing->Initialize(true);
    EXPECT_TRUE(thing->Open);
    EXPECT_FLOAT_EQ(tween->transform()->localScale().x, 1);
    EXPECT_FALSE(tween->enabled()) << "no motion";
    EXPECT_TRUE(thing->m_openObject.Get()->activeSelf());
    EXPECT_FALSE(thing->m_closeObject.Get()->activeSelf());
}

TEST_F(InteractionTest, RestoredClosedItShowsTheClosedLookAndOpeningPlaysItsTweens) {
    engine::TweenScale* tween = nullptr;
    ObjectInteraction* thing = MakeThing(&tween);
    tween->transform()->SetLocalScale(engine::Vec3(0));
    thing->Initialize(false);
    EXPECT_FALSE(thing->Open);
    EXPECT_FALSE(thing->m_openObject.Get()->activeSelf());
    EXPECT_TRUE(thing->m_closeObject.Get()->activeSelf());
    EXPECT_FLOAT_EQ(tween->transform()->localScale().x, 0);
    // The two looks change places at once, while the growth only begins here and needs the frames
    // below to finish.
    thing->OpenAnimation(false);
    EXPECT_TRUE(thing->Open);
    EXPECT_TRUE(tween->enabled());
    EXPECT_TRUE(thing->m_openObject.Get()->activeSelf());
    EXPECT_FALSE(thing->m_closeObject.Get()->activeSelf());
    // Enough frames for the half second of growth; the tolerance allows for the last bit of the
    // way.
    f.Frames(40);
    EXPECT_NEAR(tween->transform()->localScale().x, 1, 0.05f);
}

TEST_F(InteractionTest, AClosedFishingPlaceAlreadyShowsItsFishSign) {
    auto* place = f.Make("Place")->AddComponent<ObjectInteractionFishingPlace>();
    // Set before Initialize, which derives the picture from it: Fish02 gives Texture/Fish02, even
    // though the place stays closed.
    place->m_fishType = PickupObjectType::Fish02;
    place->Initialize(false);
    EXPECT_EQ(place->SignSprite, "Texture/Fish02");
    EXPECT_FALSE(place->Open);
}

}  // namespace
}  // namespace sakanova

namespace sakanova {
namespace {

// A bar that notes its level each time a chair is registered with it.
class NotingBar : public Sushibar {
    SAKANOVA_COMPONENT(NotingBar)
  public:
    // Notes the level at the moment of the call, which shows afterwards whether the level or the
    // chairs came first. A null chair is noted as -1. The base version is not called, so the bar
    // takes no chair in.
    void Regist(ChairSeat* chair) override { levelsAtRegist.push_back(chair ? m_sushibarLv : -1); }
    std::vector<int> levelsAtRegist;
};

class BarInteractionTest : public ::testing::Test, public test::SpotFixture {
  protected:
    // Each call makes a new bar, so levels and notes don't carry over between the cases. The two
    // chairs are why two entries are expected.
    SushibarInteraction* MakeSection(int upgradeLv, NotingBar** barOut) {
        auto* bar = f.Make("Bar")->AddComponent<NotingBar>();
        auto* section = f.Make("Section")->AddComponent<SushibarInteraction>();
        section->m_sushibar = bar;
        section->m_sushibarUpgradeLv = upgradeLv;
        for (int i = 0; i < 2; ++i)
            section->m_chairs.emplace_back(f.Make("Chair")->AddComponent<ChairSeat>());
        *barOut = bar;
        return section;
    }
};

TEST_F(BarInteractionTest, ABarOpenedFromTheSaveHasItsLevelBeforeItsChairsAndOneOpenedByPayingAfterThem) {
    NotingBar* saved = nullptr;
    // Restoring raises the level first, so both chairs find the bar at 2.
    MakeSection(2, &saved)->Initialize(true);
    EXPECT_EQ(saved->levelsAtRegist, (std::vector<int>{2, 2}));
    EXPECT_EQ(saved->SushibarLv(), 2);

    NotingBar* bought = nullptr;
    SushibarInteraction* section = MakeSection(2, &bought);
    section->Initialize(false);
    EXPECT_TRUE(bought->levelsAtRegist.empty()) << "a closed section brings no chairs";
    section->OpenAnimation(false);
    // Paying goes the other way round: both chairs are registered while the bar is still at 0, and
    // the level becomes 2 after that.
    EXPECT_EQ(bought->levelsAtRegist, (std::vector<int>{0, 0}));
    EXPECT_EQ(bought->SushibarLv(), 2);

    // The level only ever rises.
    NotingBar* higher = nullptr;
    SushibarInteraction* lower = MakeSection(1, &higher);
    // The bar is already at 3 when a section worth 1 opens, so taking over the section's level
    // blindly would lower it.
    higher->SetLv(3);
    lower->OpenAnimation(false);
    EXPECT_EQ(higher->SushibarLv(), 3);
}

}  // namespace
}  // namespace sakanova
