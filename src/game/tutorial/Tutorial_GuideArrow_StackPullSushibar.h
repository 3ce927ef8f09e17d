#pragma once
// Arrows at the chairs' plate piles of a bar until one is cleared.
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"
#include "game/tutorial/Tutorial.h"

namespace sakanova {

class Stack;
class Sushibar;
class UIIndicator;

class Tutorial_GuideArrow_StackPullSushibar : public Tutorial {
    SAKANOVA_COMPONENT(Tutorial_GuideArrow_StackPullSushibar)
  public:
    engine::ObjectRef<Sushibar> m_targetSushibar;
    engine::ObjectRef<engine::Transform> m_target;
    std::vector<engine::ObjectRef<Stack>> m_stacks;
    std::vector<engine::ObjectRef<UIIndicator>> m_uIIndicators;  // the arrow of each pile, same order

    // The bar, and its transform as the target.
    void Set(Sushibar* sushibar);
    void Execute() override;
    void Update() override;
    // Returns every arrow, then reports success.
    void Success() override;
    // Its step is over: the arrows go now.
    void StepEnded() override;

    static void Reflect(engine::FieldTable<Tutorial_GuideArrow_StackPullSushibar>& t);

  private:
    void ReturnArrows();
    bool Shown(size_t i) const;
};

}  // namespace sakanova
