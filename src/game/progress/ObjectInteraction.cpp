#include "game/progress/ObjectInteraction.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(ObjectInteraction)

void ObjectInteraction::ShowLook(bool open) {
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
