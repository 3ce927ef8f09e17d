#include "game/tutorial/Tutorial_GuideArrow_PayToOpen.h"

#include "game/progress/PayToOpen.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_GuideArrow_PayToOpen)

void Tutorial_GuideArrow_PayToOpen::Reflect(engine::FieldTable<Tutorial_GuideArrow_PayToOpen>& t) {
    t.Inherit<Tutorial_GuideArrow>();
    t.Field("m_payToOpen", &Tutorial_GuideArrow_PayToOpen::m_payToOpen);
}

}  // namespace sakanova
