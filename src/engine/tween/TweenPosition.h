#pragma once
// Moves the target between two local positions. With `local` it instead lifts the target
// from where it stood at the start, straight up in the world, by a height that runs from
// startPosition.x to endPosition.x.
#include "engine/tween/Tween.h"

namespace sakanova::engine {

class TweenPosition : public Tween {
    SAKANOVA_COMPONENT(TweenPosition)
  public:
    Vec3 startPosition{0};
    Vec3 endPosition{0};
    Vec3 originPosition{0};

    static void Reflect(FieldTable<TweenPosition>& t);
    void Play() override;
    void Process(float ratio) override;
};

}  // namespace sakanova::engine
