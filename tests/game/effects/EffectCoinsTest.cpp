// Coins on the interface layer: a single coin and a coin of a burst, both chasing a target
// that may move, each reporting its arrival once.
#include <gtest/gtest.h>

#include "engine/render/UILayer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/core/Function.h"
#include "game/effects/EffectManager.h"
#include "game/effects/EffectUISpace.h"
#include "game/effects/Effect_Money.h"
#include "game/effects/Effect_MoneyScatter.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

using engine::Vec3;

// Gives each test a running engine, the effect pool, the interface layer and a counter to fly to.
// The counter is a child of the layer, so its position is set in the layer's own units.
class Coins : public ::testing::Test {
  protected:
    Coins() {
        // A fixed step of a sixtieth of a second lets the tests turn frames into time: 300 frames
        // are five seconds.
        f.engine.time().fixedDeltaTime = 1.0f / 60.0f;
        layer = EffectUISpace::Layer();
        counter = f.Make("MoneyCounter", layer->transform())->transform();
        counter->SetLocalPosition(Vec3(300, 600, 0));
    }
    // An effect counts as finished once it has left the pool's list of used effects. Only pointers
    // are compared.
    bool InUse(Effect* e) {
        for (auto& r : pool->useList)
            if (r.Get() == e) return true;
        return false;
    }
    // Has to stay the first member: members are initialised in the order they are declared, and
    // the pool is fetched from its singleton right after the engine exists.
    test::EngineFixture f;
    EffectManager* pool = EffectManager::instance();
    engine::UILayer* layer = nullptr;
    engine::Transform* counter = nullptr;
};

TEST_F(Coins, ACoinChasesAMovingCounterAndReportsItsAmountOnce) {
    auto* coin = dynamic_cast<Effect_Money*>(pool->GenerateEffect(EffectType::UIFlyMoney));
    ASSERT_NE(coin, nullptr);
    engine::Transform* start = f.Make("Start", layer->transform())->transform();
    start->SetLocalPosition(Vec3(-200, -300, 0));
    std::vector<int> arrived;
    // The callback and the amount are spelled out as std::function and int64_t, because a bare
    // lambda or a plain number would be passed as another type.
    coin->Initialize({start, counter, std::function<void(int)>([&](int m) { arrived.push_back(m); }), false,
                      int64_t{250}});
    EXPECT_EQ(coin->transform()->parent(), layer->transform());
    EXPECT_EQ(coin->transform()->localScale(), Vec3(1));
    // The limit of 300 frames ends the loop even if the coin never arrives; the check after it
    // then fails.
    for (int i = 0; i < 300 && InUse(coin); ++i) {
        // The target moves two units before each frame, so a coin that remembered only the first
        // position would land in the wrong place.
        counter->SetLocalPosition(counter->localPosition() + Vec3(2, 0, 0));
        f.Frames(1);
    }
    EXPECT_FALSE(InUse(coin));
    // Comparing the whole list checks the amount and that it came exactly once.
    EXPECT_EQ(arrived, std::vector<int>{250});
    EXPECT_LT(glm::length(coin->transform()->position() - counter->position()), 0.1f);
    // Starting from 300 in steps of 2, passing 310 takes at least six moves, which proves that the
    // target really moved during the flight.
    EXPECT_GT(counter->localPosition().x, 310.0f);
}

TEST_F(Coins, ACoinTakenBackByClearNeverReportsArrival) {
    auto* coin = dynamic_cast<Effect_Money*>(pool->GenerateEffect(EffectType::UIFlyMoney));
    int arrived = 0;
    coin->Initialize(
        {counter, counter, std::function<void(int)>([&](int) { ++arrived; }), false, int64_t{1}});
    // Clear takes the coin back before any frame has run; the two seconds after it give a leftover
    // flight time to show itself.
    pool->Clear();
    f.Seconds(2);
    EXPECT_EQ(arrived, 0);
}

TEST_F(Coins, ACoinFromTheWorldStartsWhereThePointShowsOnScreen) {
    engine::GameObject* cam = f.Make("Camera");
    cam->transform()->SetPosition(Vec3(0, 10, -10));
    cam->transform()->LookAt(Vec3(0));
    auto* camera = cam->AddComponent<engine::Camera>();
    engine::Transform* customer = f.Make("Customer")->transform();
    customer->SetPosition(Vec3(2, 1, 1));
    auto* coin = dynamic_cast<Effect_Money*>(pool->GenerateEffect(EffectType::UIFlyMoney));
    // The true flag marks the start as a point in the world, to be projected through the camera;
    // the other coin tests pass false because their start lies on the layer.
    coin->Initialize({customer, counter, std::function<void(int)>(), true, int64_t{10}});
    engine::Vec2 expected =
        Function::WorldToUISpace(*camera, layer->canvas(camera->pixelSize), customer->position());
    EXPECT_NEAR(coin->transform()->localPosition().x, expected.x, 1e-3f);
    EXPECT_NEAR(coin->transform()->localPosition().y, expected.y, 1e-3f);
    EXPECT_EQ(coin->startPosition, coin->transform()->position());
}

TEST_F(Coins, ABurstCoinSpringsOutHoldsThenFliesInAndCallsBackOnce) {
    auto* coin = dynamic_cast<Effect_MoneyScatter*>(pool->GenerateEffect(EffectType::UIFlyMoneyScatter));
    ASSERT_NE(coin, nullptr);
    engine::Transform* start = f.Make("Start", layer->transform())->transform();
    start->SetLocalPosition(Vec3(0));
    int arrived = 0;
    coin->Initialize({start, counter, std::function<void()>([&] { ++arrived; }), -0.1f, true, false});
    EXPECT_EQ(coin->process, 0);
    // The start is at the layer's zero, so the length of middlePosition is taken as the distance
    // the coin is thrown.
    EXPECT_LE(glm::length(coin->middlePosition), coin->scatterRange + 1e-3f);
    std::vector<int> phases;
    for (int i = 0; i < 300 && InUse(coin); ++i) {
        // Notes a phase only when it changes, so a phase lasting many frames appears once and a
        // step back would show as an extra entry.
        if (phases.empty() || phases.back() != coin->process) phases.push_back(coin->process);
        f.Frames(1);
    }
    EXPECT_EQ(phases, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(arrived, 1);
    EXPECT_LT(glm::length(coin->transform()->position() - counter->position()), 1e-3f);
}

TEST_F(Coins, ABurstCoinWithoutScatterFliesStraightIn) {
    auto* coin = dynamic_cast<Effect_MoneyScatter*>(pool->GenerateEffect(EffectType::UIFlyMoneyScatter));
    engine::Transform* start = f.Make("Start", layer->transform())->transform();
    start->SetLocalPosition(Vec3(-100, 0, 0));
    coin->Initialize({start, counter, std::function<void()>(), 0.0f, false, false});
    // Without scatter the coin skips phases 0 and 1 and begins in the final flight, with its
    // middle point equal to its start.
    EXPECT_EQ(coin->process, 2);
    EXPECT_EQ(coin->middlePosition, start->position());
    int frames = 0;
    while (InUse(coin) && frames < 300) {
        f.Frames(1);
        ++frames;
    }
    // Converts targetTime to frames at 60 per second, so it relies on the step set in the fixture;
    // two frames of slack cover the start and the end.
    EXPECT_NEAR(frames, coin->targetTime * 60, 2);
}

}  // namespace
}  // namespace sakanova
