#include "game/tutorial/Tutorial_OpenCheck.h"

#include "game/progress/PayToOpen.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_OpenCheck)

void Tutorial_OpenCheck::Reflect(engine::FieldTable<Tutorial_OpenCheck>& t) {
    t.Inherit<Tutorial>();
    t.Field("m_target", &Tutorial_OpenCheck::m_target);
}

void Tutorial_OpenCheck::Update() {
    PayToOpen* spot = m_target.Get();
    if (spot && !spot->Open) return;
    SetEnabled(false);
    Success();
}

}  // namespace sakanova
