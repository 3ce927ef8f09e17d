#pragma once
// An arrow at a seat's pile until the player has put something on it.
#include "game/tutorial/Tutorial_GuideArrow.h"

namespace sakanova {

class Stack;

class Tutorial_GuideArrow_StackPush : public Tutorial_GuideArrow {
    SAKANOVA_COMPONENT(Tutorial_GuideArrow_StackPush)
  public:
    engine::ObjectRef<Stack> m_stack;

    void Execute() override;
    void Update() override;

    static void Reflect(engine::FieldTable<Tutorial_GuideArrow_StackPush>& t);
};

}  // namespace sakanova
