#include "game/tutorial/Tutorial_GuideArrow_StackPull.h"

#include "game/stacks/Stack.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_GuideArrow_StackPull)

void Tutorial_GuideArrow_StackPull::Reflect(engine::FieldTable<Tutorial_GuideArrow_StackPull>& t) {
    t.Inherit<Tutorial_GuideArrow>();
    t.Field("m_stack", &Tutorial_GuideArrow_StackPull::m_stack);
}

}  // namespace sakanova
