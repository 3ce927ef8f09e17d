#pragma once
// A marker that points at something in the restaurant: over its target while the target is
// on screen, and at the screen edge turned towards it when it is not, so the player always
// sees which way to go. It bobs along the way it points. Guide arrows, thought bubbles and
// the VIP and ship gauges are indicators.
#include "engine/math/AnimationCurve.h"
#include "engine/math/MathTypes.h"
#include "game/ui/UIFollow.h"

namespace sakanova {

class UIIndicator : public UIFollow {
    SAKANOVA_COMPONENT(UIIndicator)
  public:
    UIIndicator();

    float offset = 60;  // canvas units over the target while it is on screen (with `inner`)
    bool inner = true;  // on screen the element stands over its target
    // Edges (x left, y right, z top, w bottom, canvas units): a target closer to the screen
    // edge than `border` counts as off screen; the edge look then keeps `padding` from it.
    engine::Vec4 border{40, 40, 110, 60};
    engine::Vec4 padding{56, 56, 150, 80};
    float tweenTime = 0.8f;
    float maxTweenValue = 16;
    engine::AnimationCurve tweenCurve;  // the bob over one period, 0…1
    float curTweenTime = 0;
    float tweenFloat = 0;
    engine::Vec2 sizeDelta{720, 1280};

    static void Reflect(engine::FieldTable<UIIndicator>& t);

    void Initialize(engine::Transform* followed) override;

    // The look at the screen edge (paddingObject) shows; else the look over the target
    // (originalObject).
    bool OffScreen() const { return m_offScreen; }
    // The turn of rotateObject about the screen's depth axis, degrees counter-clockwise: 0
    // points straight down at the target.
    float Rotation() const { return m_rotation; }
    // The direction the rotate object's "up" faces on the canvas (away from the target).
    engine::Vec2 RotateUp() const;

    // One placement from the target's canvas point (x, y), without the bob advancing; what
    // the frame's update does after the bob.
    void Place(const engine::Vec2& targetPoint);

  protected:
    void Follow() override;

  private:
    bool m_offScreen = false;
    float m_rotation = 0;
};

}  // namespace sakanova
