#pragma once
// Grows or shrinks the target between two local scales.
#include "engine/tween/Tween.h"

namespace sakanova::engine {

class TweenScale : public Tween {
    SAKANOVA_COMPONENT(TweenScale)
  public:
    Vec3 startScale{0};
    Vec3 endScale{1};

    static void Reflect(FieldTable<TweenScale>& t);
    void Process(float ratio) override;
};

}  // namespace sakanova::engine
