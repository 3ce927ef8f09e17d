#include "game/tutorial/Tutorial_GuideArrow_StackPullFishing.h"

#include "game/stacks/Stack.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_GuideArrow_StackPullFishing)

void Tutorial_GuideArrow_StackPullFishing::Reflect(
    engine::FieldTable<Tutorial_GuideArrow_StackPullFishing>& t) {
    t.Inherit<Tutorial_GuideArrow>();
    t.Field("m_stack", &Tutorial_GuideArrow_StackPullFishing::m_stack);
}

}  // namespace sakanova
