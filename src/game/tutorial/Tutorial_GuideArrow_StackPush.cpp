#include "game/tutorial/Tutorial_GuideArrow_StackPush.h"

#include "game/stacks/Stack.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_GuideArrow_StackPush)

void Tutorial_GuideArrow_StackPush::Reflect(engine::FieldTable<Tutorial_GuideArrow_StackPush>& t) {
    t.Inherit<Tutorial_GuideArrow>();
    t.Field("m_stack", &Tutorial_GuideArrow_StackPush::m_stack);
}

}  // namespace sakanova
