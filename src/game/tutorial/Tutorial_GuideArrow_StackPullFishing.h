#pragma once
// An arrow at a catch pile until the player takes at least one fish.
#include "game/tutorial/Tutorial_GuideArrow.h"

namespace sakanova {

class Stack;

class Tutorial_GuideArrow_StackPullFishing : public Tutorial_GuideArrow {
    SAKANOVA_COMPONENT(Tutorial_GuideArrow_StackPullFishing)
  public:
    engine::ObjectRef<Stack> m_stack;
    int m_prevStackCount = 0;

    void Execute() override;
    void Update() override;

    static void Reflect(engine::FieldTable<Tutorial_GuideArrow_StackPullFishing>& t);

  protected:
    bool m_shown = false;
};

}  // namespace sakanova
