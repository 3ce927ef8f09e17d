#pragma once
// One coin of a burst: it springs out around its start, holds a moment, then flies to the
// money counter (chasing it if it moves). A burst is many of these, started one after another.
#include <functional>

#include "engine/math/AnimationCurve.h"
#include "engine/scene/ObjectRef.h"
#include "game/effects/Effect.h"

namespace sakanova {

class Effect_MoneyScatter : public Effect {
    SAKANOVA_COMPONENT(Effect_MoneyScatter)
  public:
    float scatterRange = 150;
    float scatterTime = 0.3f;
    engine::AnimationCurve scatterCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float scatterWaitTime = 0.2f;
    float targetTime = 0.6f;
    engine::AnimationCurve targetCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    int32_t process = 0;  // 0 burst out, 1 hold, 2 fly in, 3 arrived
    float curProcessTime = 0;
    bool worldToUI = false;
    engine::ObjectRef<engine::Transform> start;
    engine::ObjectRef<engine::Transform> end;
    engine::Vec3 startPosition{0};
    engine::Vec3 middlePosition{0};
    std::function<void()> arriveAction;

    // 0: start transform; 1: end transform; 2: arrival callback or none; 3: initial elapsed
    // time (negative delays the coin); 4: scatter; 5: the start is a world position to show
    // on screen.
    void Initialize(const EffectParams& parameters) override;
    void FixedUpdate() override;

    static void Reflect(engine::FieldTable<Effect_MoneyScatter>& t);

  private:
    // The coin back at its start: re-projected from the world start, or the stored local one.
    void ResetToStart();
};

}  // namespace sakanova
