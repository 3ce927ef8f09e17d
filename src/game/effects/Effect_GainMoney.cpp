/*
 * Writes an amount into a text label and restarts the label each time the effect is started.
 */
#include "game/effects/Effect_GainMoney.h"

#include "engine/scene/Reflect.h"

namespace sakanova {

void Effect_GainMoney::Reflect(engine::FieldTable<Effect_GainMoney>& t) {
    t.Inherit<Effect>();
    t.Field("m_text", &Effect_GainMoney::m_text);
}

SAKANOVA_REGISTER_COMPONENT(Effect_GainMoney)

void Effect_GainMoney::Initialize(const EffectParams& parameters) {
    Effect::Initialize(parameters);
    engine::WorldText* text = m_text.Get();
    // A template that leaves m_text unset still works if a child carries a WorldText.
    if (!text) text = GetComponentInChildren<engine::WorldText>(true);
    if (!text) return;
    // A missing amount shows as "$0".
    text->text = "$" + std::to_string(parameters.Int(0));
    text->Restart();
}

}  // namespace sakanova
