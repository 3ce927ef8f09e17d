/*
 * Keeps the opened flag and drives the opening tweens: Initialize takes the state it is given and,
 * if open, puts the tweens at their end, while OpenAnimation marks it open and plays them.
 */
#include "game/progress/Interaction.h"

#include "engine/scene/Reflect.h"

namespace sakanova {

void Interaction::Reflect(engine::FieldTable<Interaction>& t) {
    t.Field("m_no", &Interaction::m_no);
    t.Field("tweens", &Interaction::tweens);
}

SAKANOVA_REGISTER_COMPONENT(Interaction)

void Interaction::Initialize(bool open) {
    Open = open;
    if (!open) return;
    for (const auto& ref : tweens)
        if (engine::Tween* tween = ref.Get()) tween->Process(1);
}

void Interaction::OpenAnimation(bool init) {
    (void)init;
    Open = true;
    for (const auto& ref : tweens)
        if (engine::Tween* tween = ref.Get()) tween->Play();
}

}  // namespace sakanova
