/*
 * Shows a burst that stays on a moving target. Initialize starts the particles, schedules their
 * stop, places the effect and picks a label; Update then copies the target's position.
 * ReturnEffect forgets the target and the clip name, so a pooled effect neither follows its old
 * target nor keeps the clip set.
 */
#include "game/effects/Effect_Upgrade.h"

#include "engine/scene/Reflect.h"
#include "game/core/WorkerUpgradeType.h"

namespace sakanova {

void Effect_Upgrade::Reflect(engine::FieldTable<Effect_Upgrade>& t) {
    t.Inherit<Effect>();
    t.Field("m_particleSystems", &Effect_Upgrade::m_particleSystems);
    t.Field("m_animation", &Effect_Upgrade::m_animation);
    t.Field("m_textParent", &Effect_Upgrade::m_textParent);
    t.Field("m_texts", &Effect_Upgrade::m_texts);
}

SAKANOVA_REGISTER_COMPONENT(Effect_Upgrade)

namespace {
// Which of the three labels an upgrade shows: 0 storage, 1 carry, 2 speed; -1 none.
int LabelFor(WorkerUpgradeType type) {
    // The results are indices into m_texts, so the labels there must keep this order;
    // FishingSpeedUp, for example, gives 2 and shows the third one.
    switch (type) {
        case WorkerUpgradeType::FishingStorageUp:
        case WorkerUpgradeType::CookStorageUp:
            return 0;
        case WorkerUpgradeType::ServingCarryUp:
        case WorkerUpgradeType::PlayerCarryUp:
            return 1;
        case WorkerUpgradeType::FishingSpeedUp:
        case WorkerUpgradeType::CookSpeedUp:
        case WorkerUpgradeType::ServingSpeedUp:
        case WorkerUpgradeType::PlayerSpeedUp:
            return 2;
        default:
            return -1;
    }
}
}  // namespace

void Effect_Upgrade::SetEmission(bool on) {
    for (auto& ref : m_particleSystems)
        if (engine::ParticleEmitter* p = ref.Get()) {
            // An emitter that is still playing, perhaps with emission off, only needs its emission
            // switched back on.
            if (on && !p->isPlaying()) p->Play();
            p->SetEmission(on);
        }
}

void Effect_Upgrade::Initialize(const EffectParams& parameters) {
    Effect::Initialize(parameters);
    SetEmission(true);
    // Particles stop a little before the effect returns, so they fade out instead of vanishing.
    After(time - 0.2f, [this] { SetEmission(false); });
    m_target = parameters.TransformAt(1);
    // Placed at once, so the burst does not wait for the first Update to reach its target.
    if (engine::Transform* target = m_target.Get()) transform()->SetPosition(target->position());
    playingClip = "Upgrade";
    int label = LabelFor(static_cast<WorkerUpgradeType>(parameters.Int(0, -1)));
    // Every label is set, not just the chosen one, because a reused effect may still show its
    // previous label. A result of -1 matches no index and hides them all.
    for (size_t i = 0; i < m_texts.size(); ++i)
        if (engine::GameObject* text = m_texts[i].Get()) text->SetActive(static_cast<int>(i) == label);
}

void Effect_Upgrade::Update() {
    // Once the target is gone, the effect plays out at its last position.
    if (engine::Transform* target = m_target.Get()) transform()->SetPosition(target->position());
}

void Effect_Upgrade::ReturnEffect() {
    Effect::ReturnEffect();
    m_target = nullptr;
    playingClip.clear();
}

}  // namespace sakanova
