#pragma once
// An arrow at a pile until the player has emptied it.
#include "game/tutorial/Tutorial_GuideArrow.h"

namespace sakanova {

class Stack;

class Tutorial_GuideArrow_StackPull : public Tutorial_GuideArrow {
    SAKANOVA_COMPONENT(Tutorial_GuideArrow_StackPull)
  public:
    engine::ObjectRef<Stack> m_stack;

    // Until its own check lands the entry passes at once, so the script goes on.
    void Execute() override { Success(); }

    static void Reflect(engine::FieldTable<Tutorial_GuideArrow_StackPull>& t);
};

}  // namespace sakanova
