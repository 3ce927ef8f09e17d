/*
 * Swaps a placeholder for the real station: both entry points first run the Interaction part,
 * which sets Open and moves the tweens, then ShowLook switches the two objects to match.
 */
#include "game/progress/ObjectInteraction.h"

#include "engine/scene/Reflect.h"

namespace sakanova {

void ObjectInteraction::Reflect(engine::FieldTable<ObjectInteraction>& t) {
    t.Inherit<Interaction>();
    t.Field("m_openObject", &ObjectInteraction::m_openObject);
    t.Field("m_closeObject", &ObjectInteraction::m_closeObject);
}

SAKANOVA_REGISTER_COMPONENT(ObjectInteraction)

void ObjectInteraction::ShowLook(bool open) {
    // Either object may be missing; the other is still switched.
    if (engine::GameObject* o = m_openObject.Get()) o->SetActive(open);
    if (engine::GameObject* c = m_closeObject.Get()) c->SetActive(!open);
}

void ObjectInteraction::Initialize(bool open) {
    Interaction::Initialize(open);
    ShowLook(open);
}

void ObjectInteraction::OpenAnimation(bool init) {
    (void)init;
    Interaction::OpenAnimation(false);
    ShowLook(true);
}

}  // namespace sakanova
