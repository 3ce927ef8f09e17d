#include "game/tutorial/Tutorial_GuideArrow_StackPullSushibar.h"

#include "game/stacks/Stack.h"
#include "game/stations/Sushibar.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_GuideArrow_StackPullSushibar)

void Tutorial_GuideArrow_StackPullSushibar::Reflect(
    engine::FieldTable<Tutorial_GuideArrow_StackPullSushibar>& t) {
    t.Inherit<Tutorial>();
    t.Field("m_targetSushibar", &Tutorial_GuideArrow_StackPullSushibar::m_targetSushibar);
    t.Field("m_target", &Tutorial_GuideArrow_StackPullSushibar::m_target);
}

void Tutorial_GuideArrow_StackPullSushibar::Set(Sushibar* sushibar) {
    m_targetSushibar.Reset(sushibar);
    m_target.Reset(sushibar ? sushibar->transform() : nullptr);
}

}  // namespace sakanova
