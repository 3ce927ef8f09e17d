#pragma once
// An arrow at a pile until the player has emptied it.
#include "game/tutorial/Tutorial_GuideArrow.h"

namespace sakanova {

class Stack;

class Tutorial_GuideArrow_StackPull : public Tutorial_GuideArrow {
    SAKANOVA_COMPONENT(Tutorial_GuideArrow_StackPull)
  public:
    engine::ObjectRef<Stack> m_stack;

    void Execute() override;
    void Update() override;

    static void Reflect(engine::FieldTable<Tutorial_GuideArrow_StackPull>& t);

  protected:
    bool m_shown = false;  // the arrow shows (the pile has had something on it)
};

}  // namespace sakanova
