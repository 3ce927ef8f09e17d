/*
 * Runs one use of a pooled effect: Initialize restarts the particles and may set a timer, the
 * timer leads to ReturnEffect, and the manager then calls OnPooled to drop whatever is still
 * pending.
 */
#include "game/effects/Effect.h"

#include "engine/Engine.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Reflect.h"
#include "game/core/GameManager.h"
#include "game/effects/EffectManager.h"

namespace sakanova {

void Effect::Reflect(engine::FieldTable<Effect>& t) {
    t.Field("effectType", &Effect::effectType);
    t.Field("time", &Effect::time);
}

SAKANOVA_REGISTER_COMPONENT(Effect)

void Effect::Initialize(const EffectParams& parameters) {
    (void)parameters;
    if (auto* particles = GetComponentInChildren<engine::ParticleEmitter>(true)) {
        particles->Stop(true);
        particles->Play();
    }
    if (time > 0) After(time, [this] { ReturnEffect(); });
}

void Effect::ReturnEffect() {
    if (EffectManager* manager = EffectManager::instance()) manager->ReturnEffect(this, true);
}

void Effect::After(float seconds, std::function<void()> call) {
    // The reference is checked when the time is up, so a call whose effect was destroyed meanwhile
    // does nothing.
    engine::ObjectRef<Effect> self(this);
    m_routines.push_back(GameManager::Delay(gameObject(), seconds, [self, call = std::move(call)] {
        if (self.Get()) call();
    }));
}

// Ids stay in the list after their call has run, so this also cancels finished ones; clearing it
// starts the next use empty.
void Effect::OnPooled() {
    engine::Engine* e = engine::Engine::Current();
    if (e)
        for (uint64_t id : m_routines) e->scheduler().Cancel(id);
    m_routines.clear();
}

}  // namespace sakanova
