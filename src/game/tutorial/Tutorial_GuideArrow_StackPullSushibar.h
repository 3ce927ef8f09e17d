#pragma once
// Arrows at the chairs' plate piles of a bar until one is cleared.
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"
#include "game/tutorial/Tutorial.h"

namespace sakanova {

class Stack;
class Sushibar;

class Tutorial_GuideArrow_StackPullSushibar : public Tutorial {
    SAKANOVA_COMPONENT(Tutorial_GuideArrow_StackPullSushibar)
  public:
    engine::ObjectRef<Sushibar> m_targetSushibar;
    engine::ObjectRef<engine::Transform> m_target;
    std::vector<engine::ObjectRef<Stack>> m_stacks;

    // The bar, and its transform as the target.
    void Set(Sushibar* sushibar);
    void Execute() override;
    void Update() override;

    static void Reflect(engine::FieldTable<Tutorial_GuideArrow_StackPullSushibar>& t);

  private:
    std::vector<bool> m_shown;  // the arrow of each pile, in the chairs' order
};

}  // namespace sakanova
