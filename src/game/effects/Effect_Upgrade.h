#pragma once
// The burst over a worker or the boss who was just upgraded: particles, the "Upgrade" clip,
// and one of three labels (storage, carry, speed). It follows its target while the target exists.
#include <string>
#include <vector>

#include "engine/render/ParticleEmitter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "game/effects/Effect.h"

namespace sakanova {

class Effect_Upgrade : public Effect {
    SAKANOVA_COMPONENT(Effect_Upgrade)
  public:
    std::vector<engine::ObjectRef<engine::ParticleEmitter>> m_particleSystems;
    // The object whose clip is played; the animation player reads `playingClip`.
    engine::ObjectRef<engine::GameObject> m_animation;
    engine::ObjectRef<engine::Transform> m_textParent;
    std::vector<engine::ObjectRef<engine::GameObject>> m_texts;  // storage, carry, speed
    engine::ObjectRef<engine::Transform> m_target;
    std::string playingClip;

    // 0: the WorkerUpgradeType; 1: the target transform.
    void Initialize(const EffectParams& parameters) override;
    void Update() override;
    void ReturnEffect() override;

    static void Reflect(engine::FieldTable<Effect_Upgrade>& t);

  private:
    void SetEmission(bool on);
};

}  // namespace sakanova
