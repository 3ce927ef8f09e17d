#pragma once
// The price over a customer who has eaten, as "$" and the amount.
#include "engine/render/WorldText.h"
#include "engine/scene/ObjectRef.h"
#include "game/effects/Effect.h"

namespace sakanova {

class Effect_GainMoney : public Effect {
    SAKANOVA_COMPONENT(Effect_GainMoney)
  public:
    engine::ObjectRef<engine::WorldText> m_text;

    // Parameter 0: the amount.
    void Initialize(const EffectParams& parameters) override;

    static void Reflect(engine::FieldTable<Effect_GainMoney>& t);
};

}  // namespace sakanova
