/*
 * Checks particle emitters and timed world texts by running a real engine with fixed steps of 1/60
 * second. The expected states follow from counting frames against the configured durations and
 * lifetimes. The emitter tests set their fields first and then call Play, which already emits the
 * burst before any frame has run.
 */
#include "engine/render/ParticleEmitter.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/render/WorldText.h"

namespace sakanova::engine {
namespace {

class Particles : public ::testing::Test {
  protected:
    Particles()
        : engine(EngineConfig{}, std::make_unique<MemoryPrefsStore>(), std::make_unique<FixedClock>()) {}
    // With these numbers the last particle is gone by 0.5 + 0.4 = 0.9 seconds, or 54 frames.
    // Callers may still change fields before Play.
    ParticleEmitter* Emitter(uint32_t seed) {
        GameObject* go = engine.scene().CreateObject("Fx");
        go->transform()->SetPosition(Vec3(1, 2, 3));
        auto* p = go->AddComponent<ParticleEmitter>();
        p->seed = seed;
        p->burstCount = 20;
        p->rateOverTime = 30;
        p->duration = 0.5f;
        p->lifetime = Range{0.2f, 0.4f};
        return p;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0f / 60.0f);
    }
    Engine engine;
};

TEST_F(Particles, TheSameSeedGivesTheSameParticles) {
    ParticleEmitter* a = Emitter(7);
    ParticleEmitter* b = Emitter(7);
    ParticleEmitter* c = Emitter(8);
    for (auto* p : {a, b, c}) p->Play();
    // Ten frames are about 0.17 seconds, less than the shortest life of 0.2, so the burst is still
    // alive and index 0 is valid below.
    Frames(10);
    ASSERT_EQ(a->particles().size(), b->particles().size());
    for (size_t i = 0; i < a->particles().size(); ++i) {
        EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);
        EXPECT_EQ(a->particles()[i].lifetime, b->particles()[i].lifetime);
    }
    EXPECT_NE(a->particles()[0].velocity, c->particles()[0].velocity);
}

TEST_F(Particles, AFinishedSystemEmptiesAndStopsCostingFrames) {
    ParticleEmitter* p = Emitter(3);
    EXPECT_FALSE(p->enabled());  // not playing: no frames spent on it
    p->Play();
    EXPECT_TRUE(p->enabled());
    EXPECT_EQ(p->particles().size(), 20u);  // the burst
    EXPECT_EQ(p->particles()[0].position, Vec3(1, 2, 3));
    Frames(20);
    EXPECT_GT(p->particles().size(), 0u);
    // 60 frames in total make 1 second, beyond the 0.9 seconds computed from the settings.
    Frames(40);  // past the cycle and every particle's life
    EXPECT_FALSE(p->isPlaying());
    EXPECT_TRUE(p->particles().empty());
    EXPECT_FALSE(p->enabled());
}

TEST_F(Particles, EmissionOffStopsNewParticlesWhileOldOnesLiveOut) {
    ParticleEmitter* p = Emitter(5);
    p->looping = true;
    p->burstCount = 0;
    p->Play();
    Frames(30);
    size_t alive = p->particles().size();
    EXPECT_GT(alive, 0u);
    p->SetEmission(false);
    // One second outlasts the longest life of 0.4, so nothing emitted earlier can remain, while
    // looping keeps the emitter playing.
    Frames(60);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_TRUE(p->particles().empty());
    p->SetEmission(true);
    Frames(10);
    EXPECT_FALSE(p->particles().empty());
}

TEST_F(Particles, NeverMoreThanTheCap) {
    ParticleEmitter* p = Emitter(9);
    p->maxParticles = 5;
    p->Play();
    // The burst of 20 is cut to the cap of 5.
    EXPECT_EQ(p->particles().size(), 5u);
}

TEST(WorldTextTest, ATextWithALifetimeRisesFadesAndRests) {
    Engine engine(EngineConfig{}, std::make_unique<MemoryPrefsStore>(), std::make_unique<FixedClock>());
    auto* t = engine.scene().CreateObject("Price")->AddComponent<WorldText>();
    t->lifetime = 1;
    t->rise = 0.8f;
    t->Restart();
    for (int i = 0; i < 30; ++i) engine.Frame(1.0f / 60.0f);
    // 30 frames are half of the lifetime: alpha is 1 - 0.5 and the rise 0.8 * 0.5 = 0.4. The
    // tolerance leaves room for one frame more or less.
    EXPECT_NEAR(t->CurrentAlpha(), 0.5f, 0.03f);
    EXPECT_NEAR(t->CurrentOffset().y, 0.4f, 0.03f);
    // 70 frames in total pass the 1 second lifetime, so the text disables itself until Restart.
    for (int i = 0; i < 40; ++i) engine.Frame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(t->CurrentAlpha(), 0.0f);
    EXPECT_FALSE(t->enabled());
    t->Restart();
    EXPECT_TRUE(t->enabled());
    EXPECT_FLOAT_EQ(t->CurrentAlpha(), 1.0f);
}

}  // namespace
}  // namespace sakanova::engine
