#include "game/effects/Effect_GainMoney.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Effect_GainMoney)

void Effect_GainMoney::Initialize(const EffectParams& parameters) {
    Effect::Initialize(parameters);
    engine::WorldText* text = m_text.Get();
    if (!text) text = GetComponentInChildren<engine::WorldText>(true);
    if (!text) return;
    text->text = "$" + std::to_string(parameters.Int(0));
    text->Restart();
}

}  // namespace sakanova
