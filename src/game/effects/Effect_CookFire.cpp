#include "game/effects/Effect_CookFire.h"

#include "engine/scene/Reflect.h"

namespace sakanova {

void Effect_CookFire::Reflect(engine::FieldTable<Effect_CookFire>& t) {
    t.Inherit<Effect>();
    t.Field("m_normalFires", &Effect_CookFire::m_normalFires);
    t.Field("m_cookFires", &Effect_CookFire::m_cookFires);
}

SAKANOVA_REGISTER_COMPONENT(Effect_CookFire)

void Effect_CookFire::SetNormalFire(bool active) {
    for (auto& ref : m_normalFires)
        if (engine::ParticleEmitter* fire = ref.Get()) {
            // A banked fire keeps playing with emission off, so switching it on is immediate.
            if (active && !fire->isPlaying()) fire->Play();
            fire->SetEmission(active);
        }
}

void Effect_CookFire::CookFire() {
    for (auto& ref : m_cookFires)
        if (engine::ParticleEmitter* fire = ref.Get()) fire->Play();
}

}  // namespace sakanova
