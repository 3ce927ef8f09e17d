#pragma once
// One coin flying on the interface from a start to a target (the money counter), at a speed
// that follows a curve; it chases the target if that moves and reports the amount on arrival.
#include <functional>

#include "engine/math/AnimationCurve.h"
#include "engine/scene/ObjectRef.h"
#include "game/effects/Effect.h"

namespace sakanova {

class Effect_Money : public Effect {
    SAKANOVA_COMPONENT(Effect_Money)
  public:
    float maxSpeed = 2000;
    float targetCurveTime = 1;
    engine::AnimationCurve targetCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    int32_t money = 0;
    float curProcessTime = 0;
    float speed = 0;
    bool worldStart = false;
    engine::ObjectRef<engine::Transform> start;
    engine::ObjectRef<engine::Transform> end;
    engine::Vec3 startPosition{0};
    engine::Vec3 endPosition{0};
    std::function<void(int)> arriveAction;

    // 0: start transform; 1: end transform; 2: arrival callback taking the amount, or none;
    // 3: the start is a world position to be shown on screen; 4: the amount.
    void Initialize(const EffectParams& parameters) override;
    void FixedUpdate() override;
    // Back to the pool, then the arrival callback with the amount (once).
    void ReturnEffect() override;

    static void Reflect(engine::FieldTable<Effect_Money>& t);
};

}  // namespace sakanova
