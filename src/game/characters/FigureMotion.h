#pragma once
// The small movements of a figure's body that its clips stand for: a bob at every step while
// walking, a slow breath while standing, a nod while working. It moves only the model under the
// figure, never the figure itself, so nothing else (zones, piles, agents) sees it.
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ReflectDecl.h"

namespace sakanova {

namespace engine {
class Animator;
}

class FigureMotion : public engine::Component {
    SAKANOVA_COMPONENT(FigureMotion)
  public:
    float stepHeight = 0.06f;  // bob of a walking step, units
    float breath = 0.015f;     // swell of a breath, share of the height
    float workNod = 0.03f;     // bob while fishing, cooking or at the counter, units
    float walkLean = 6.0f;     // degrees forward while walking

    static void Reflect(engine::FieldTable<FigureMotion>& t);

    void Awake() override;
    void LateUpdate() override;

  private:
    engine::ObjectRef<engine::Animator> m_animator;
    engine::Vec3 m_restPosition{0};
    engine::Vec3 m_restScale{1};
};

}  // namespace sakanova
