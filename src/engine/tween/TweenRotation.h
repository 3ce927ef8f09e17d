#pragma once
// Turns the target between two local Euler angles; with `local` both are taken relative to
// the angles the target has when the tween starts.
#include "engine/tween/Tween.h"

namespace sakanova::engine {

class TweenRotation : public Tween {
    SAKANOVA_COMPONENT(TweenRotation)
  public:
    Vec3 startEulerAngle{0};
    Vec3 endEulerAngle{0};

    static void Reflect(FieldTable<TweenRotation>& t);
    void Play() override;
    void Process(float ratio) override;
};

}  // namespace sakanova::engine
