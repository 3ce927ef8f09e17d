#pragma once
// A pooled visual effect. A caller takes one from the effect manager, places it and starts it
// with its parameters; with a lifetime it goes back to the pool by itself.
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ReflectDecl.h"
#include "game/core/EffectType.h"
#include "game/effects/EffectParams.h"

namespace sakanova {

class Effect : public engine::Component {
    SAKANOVA_COMPONENT(Effect)
  public:
    sakanova::EffectType effectType = sakanova::EffectType::None;
    float time = 0;  // lifetime in seconds; 0 or less: returned only by its owner

    sakanova::EffectType EffectType() const { return effectType; }
    // Restarts the effect's first particle system and, with a lifetime, schedules the return.
    virtual void Initialize(const EffectParams& parameters);
    virtual void ReturnEffect();

    // Called by the manager whenever the effect goes back to the pool (also on Clear):
    // pending timed calls of this use are cancelled so they cannot reach the next use.
    virtual void OnPooled();

    static void Reflect(engine::FieldTable<Effect>& t);

  protected:
    // A timed call on this use of the effect; cancelled when it is pooled.
    void After(float seconds, std::function<void()> call);

  private:
    std::vector<uint64_t> m_routines;
};

}  // namespace sakanova
