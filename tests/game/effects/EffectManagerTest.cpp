/*
 * Follows effects through the life the pool gives them: GenerateEffect hands one out, Initialize
 * starts its play, and it goes back through its own lifetime, ReturnEffect or Clear. The tests
 * look from both ends, at the pool's list and counts and at the effect object itself. Time passes
 * when the fixture runs seconds or frames, so each check falls at a known moment of the effect's
 * life.
 */
#include "game/effects/EffectManager.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"
#include "game/core/WorkerUpgradeType.h"
#include "game/effects/Effect_CookFire.h"
#include "game/effects/Effect_GainMoney.h"
#include "game/effects/Effect_Money.h"
#include "game/effects/Effect_MoneyScatter.h"
#include "game/effects/Effect_Upgrade.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

using E = EffectType;

class Effects : public ::testing::Test {
  protected:
    // Compares addresses in the list of effects in use, because the counts can't tell which of two
    // effects of one type went back.
    bool InUse(Effect* e) {
        for (auto& r : pool->useList)
            if (r.Get() == e) return true;
        return false;
    }
    // Members are built in the order they are declared, so the engine fixture stands before
    // instance() is called for the pool below.
    test::EngineFixture f;
    EffectManager* pool = EffectManager::instance();
};

TEST_F(Effects, EveryTypeComesFromItsTemplateAsItsOwnClass) {
    struct Case {
        E type;
        bool ok;
    };
    // Five types have a class of their own, proved by a cast. The rest pass with any effect that
    // is not null.
    auto is = [](Effect* e, E type) {
        switch (type) {
            case E::UIFlyMoney:
                return dynamic_cast<Effect_Money*>(e) != nullptr;
            case E::UIFlyMoneyScatter:
                return dynamic_cast<Effect_MoneyScatter*>(e) != nullptr;
            case E::CookFire:
                return dynamic_cast<Effect_CookFire*>(e) != nullptr;
            case E::Upgrade:
                return dynamic_cast<Effect_Upgrade*>(e) != nullptr;
            case E::GainMoney:
                return dynamic_cast<Effect_GainMoney*>(e) != nullptr;
            default:
                return e != nullptr;
        }
    };
    for (int v = 0; v <= 7; ++v) {
        E type = static_cast<E>(v);
        Effect* e = pool->GenerateEffect(type);
        ASSERT_NE(e, nullptr) << v;
        EXPECT_EQ(e->EffectType(), type);
        EXPECT_TRUE(is(e, type)) << v;
    }
    // A missing template still gives an effect of the right class, as a later test shows, so the
    // casts above can't notice one. The log line does.
    for (const std::string& line : engine::Log::Lines())
        EXPECT_EQ(line.find("using a plain"), std::string::npos) << line;
}

TEST_F(Effects, AnEmptyPoolSpawnsAReturnedEffectComesBackFirstAndTwiceIsOnce) {
    Effect* a = pool->GenerateEffect(E::Sleep);
    Effect* b = pool->GenerateEffect(E::Sleep);
    EXPECT_NE(a, b);
    a->ReturnEffect();
    // The second return must change nothing: with b returned too the pool holds 2, while counting
    // a twice would make 3.
    a->ReturnEffect();
    pool->ReturnEffect(b, true);
    EXPECT_EQ(pool->PoolCount(E::Sleep), 2);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->transform()->parent(), pool->transform());
    EXPECT_EQ(pool->UseCount(), 0);
    // First in, first out: a went back before b, so it is handed out first.
    EXPECT_EQ(pool->GenerateEffect(E::Sleep), a);
    EXPECT_EQ(pool->GenerateEffect(E::Sleep), b);
    EXPECT_TRUE(a->gameObject()->activeSelf());
}

TEST_F(Effects, TypesWithoutATemplateAreRefusedAndAMissingTemplateGivesAPlainOne) {
    for (E type : {E::None, static_cast<E>(8), static_cast<E>(100)})
        EXPECT_EQ(pool->GenerateEffect(type), nullptr);
    EXPECT_EQ(pool->UseCount(), 0);
    pool->effectObjects[3] = "Effect/NoSuchCoin";
    auto* coin = dynamic_cast<Effect_Money*>(pool->GenerateEffect(E::UIFlyMoney));
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->EffectType(), E::UIFlyMoney);
}

TEST_F(Effects, AnEffectWithALifetimeReturnsItselfOnce) {
    Effect* splash = pool->GenerateEffect(E::WaterExplosion);
    ASSERT_FLOAT_EQ(splash->time, 1.0f);
    splash->Initialize({});
    auto* particles = splash->GetComponentInChildren<engine::ParticleEmitter>(true);
    ASSERT_NE(particles, nullptr);
    EXPECT_TRUE(particles->isPlaying());
    // The checks bracket the lifetime of 1 s: still in use at 0.9 s, back in the pool at 1.1 s.
    f.Seconds(0.9);
    EXPECT_TRUE(InUse(splash));
    f.Seconds(0.2);
    EXPECT_FALSE(InUse(splash));
    EXPECT_EQ(pool->PoolCount(E::WaterExplosion), 1);
}

TEST_F(Effects, ClearTakesBackEveryEffectAndAStaleLifetimeNeverCutsTheNextUseShort) {
    Effect* splash = pool->GenerateEffect(E::WaterExplosion);
    splash->Initialize({});
    Effect* sleep = pool->GenerateEffect(E::Sleep);
    sleep->Initialize({});
    // Half of the 1 s lifetime is used up when Clear takes the effect back. A timer left over from
    // this use would fire 0.5 s into the next one, so the effect must outlive 0.7 s there and
    // still end by 1.1 s.
    f.Seconds(0.5);
    pool->Clear();
    EXPECT_EQ(pool->UseCount(), 0);
    EXPECT_FALSE(splash->gameObject()->activeSelf());
    EXPECT_FALSE(sleep->gameObject()->activeSelf());

    // It has to be the same object again, or a leftover timer would have nothing to cut short.
    ASSERT_EQ(pool->GenerateEffect(E::WaterExplosion), splash);
    splash->Initialize({});
    f.Seconds(0.7);  // the first use would have ended 0.5 s into this one
    EXPECT_TRUE(InUse(splash));
    f.Seconds(0.4);
    EXPECT_FALSE(InUse(splash));
}

TEST_F(Effects, TheCookFireIsDrivenByItsSeat) {
    auto* fire = dynamic_cast<Effect_CookFire*>(pool->GenerateEffect(E::CookFire));
    ASSERT_NE(fire, nullptr);
    fire->Initialize({});
    ASSERT_EQ(fire->m_normalFires.size(), 1u);
    ASSERT_EQ(fire->m_cookFires.size(), 1u);
    engine::ParticleEmitter* flame = fire->m_normalFires[0].Get();
    engine::ParticleEmitter* burst = fire->m_cookFires[0].Get();
    EXPECT_FALSE(flame->isPlaying());
    fire->SetNormalFire(true);
    f.Seconds(0.5);
    EXPECT_TRUE(flame->emissionEnabled());
    EXPECT_FALSE(flame->particles().empty());
    fire->SetNormalFire(false);
    // Turning the fire off ends the emission; the burst is a separate emitter and stays idle until
    // CookFire is called.
    EXPECT_FALSE(flame->emissionEnabled());
    EXPECT_FALSE(burst->isPlaying());
    fire->CookFire();
    EXPECT_TRUE(burst->isPlaying());
    f.Seconds(3);
    EXPECT_TRUE(InUse(fire));  // no lifetime: the seat keeps it
}

TEST_F(Effects, ThePriceOverACustomerReadsDollarAndTheAmount) {
    auto* gain = dynamic_cast<Effect_GainMoney*>(pool->GenerateEffect(E::GainMoney));
    ASSERT_NE(gain, nullptr);
    gain->Initialize({int64_t{120}});
    engine::WorldText* text = gain->m_text.Get();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "$120");
    EXPECT_FLOAT_EQ(text->age(), 0.0f);
    f.Seconds(0.5);
    EXPECT_GT(text->age(), 0.4f);
}

TEST_F(Effects, AnUpgradeShowsTheLabelOfItsKindAndStaysPutWhenItsTargetGoes) {
    struct Case {
        WorkerUpgradeType type;
        int label;  // 0 storage, 1 carry, 2 speed, -1 none
    };
    // Each kind lights one of the three labels. Hire has -1, which equals no index in the loop
    // below, so all three must be dark.
    for (Case c : {Case{WorkerUpgradeType::FishingStorageUp, 0}, Case{WorkerUpgradeType::CookStorageUp, 0},
                   Case{WorkerUpgradeType::ServingCarryUp, 1}, Case{WorkerUpgradeType::PlayerCarryUp, 1},
                   Case{WorkerUpgradeType::FishingSpeedUp, 2}, Case{WorkerUpgradeType::CookSpeedUp, 2},
                   Case{WorkerUpgradeType::ServingSpeedUp, 2}, Case{WorkerUpgradeType::PlayerSpeedUp, 2},
                   Case{WorkerUpgradeType::Hire, -1}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // From the second round on the pool gives back the effect returned at the end of the round
        // before, so Initialize must also switch off the label left from the previous kind.
        auto* up = dynamic_cast<Effect_Upgrade*>(pool->GenerateEffect(E::Upgrade));
        ASSERT_NE(up, nullptr);
        engine::Transform* worker = f.Make("Worker")->transform();
        worker->SetPosition(engine::Vec3(3, 0, 1));
        up->Initialize({static_cast<int64_t>(c.type), worker});
        ASSERT_EQ(up->m_texts.size(), 3u);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(up->m_texts[i]->activeSelf(), i == c.label) << i;
        EXPECT_EQ(up->playingClip, "Upgrade");
        worker->SetPosition(engine::Vec3(5, 0, 1));
        f.Frames(1);
        EXPECT_EQ(up->transform()->position(), engine::Vec3(5, 0, 1));  // follows
        // The target is gone at once, while the effect still plays. Its next frame has to notice
        // this and keep the last position.
        f.engine.scene().DestroyImmediate(worker->gameObject());
        f.Frames(1);
        EXPECT_EQ(up->transform()->position(), engine::Vec3(5, 0, 1));  // stays where it was
        auto* stars = up->m_particleSystems[0].Get();
        // Counted from Initialize, this is 1.35 s plus two frames: emission has stopped but the
        // effect is still out. Another 0.2 s must bring it back to the pool.
        f.Seconds(1.35);
        EXPECT_FALSE(stars->emissionEnabled());  // particles fade before the end
        EXPECT_TRUE(InUse(up));
        f.Seconds(0.2);
        EXPECT_FALSE(InUse(up));
    }
}

}  // namespace
}  // namespace sakanova
