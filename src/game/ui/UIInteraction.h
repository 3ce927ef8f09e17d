#pragma once
// The boss's interaction gauge: one small fill that follows the boss while he takes a seat,
// cooks, fishes or takes a payment. Stations fill and hide it; the front end draws it over the
// followed figure. One gauge for the whole game, so the last station to touch it wins.
#include "engine/math/MathTypes.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"

namespace sakanova {

class UIInteraction {
  public:
    // Follows `target` from now on (the stage hands it the boss when it is built).
    void Initialize(engine::Transform* target) { m_target = target; }
    // Shows the gauge with `fill` (clamped to [0, 1]).
    void SetGauge(float fill);
    void SetActive(bool active) { m_active = active; }

    bool Active() const { return m_active; }
    float Fill() const { return m_fill; }
    engine::Transform* Target() const { return m_target.Get(); }
    // Height over the followed figure's feet where the gauge floats, in world units.
    static constexpr float kHeight = 2.6f;

  private:
    engine::ObjectRef<engine::Transform> m_target;
    float m_fill = 0;
    bool m_active = false;
};

}  // namespace sakanova
