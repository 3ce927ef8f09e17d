#pragma once
// A chef seat's fire: a low fire while the cook works and a burst when a dish is done. The
// seat keeps it for as long as it exists.
#include <vector>

#include "engine/render/ParticleEmitter.h"
#include "engine/scene/ObjectRef.h"
#include "game/effects/Effect.h"

namespace sakanova {

class Effect_CookFire : public Effect {
    SAKANOVA_COMPONENT(Effect_CookFire)
  public:
    std::vector<engine::ObjectRef<engine::ParticleEmitter>> m_normalFires;
    std::vector<engine::ObjectRef<engine::ParticleEmitter>> m_cookFires;

    // The seat drives the fire itself; parameters are ignored.
    void Initialize(const EffectParams& parameters) override { (void)parameters; }
    void SetNormalFire(bool active);
    // Plays every burst once.
    void CookFire();

    static void Reflect(engine::FieldTable<Effect_CookFire>& t);
};

}  // namespace sakanova
