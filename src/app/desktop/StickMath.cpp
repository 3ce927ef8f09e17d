/*
 * Reduces drags and gamepad axes to one vector with a shared dead zone, while keys get plain unit
 * directions without one. The functions keep no state.
 */
#include "app/desktop/StickMath.h"

#include <cmath>

namespace sakanova::desktop {

engine::Vec2 StickMath::Rescale(engine::Vec2 v, float deadZone) {
    float m = glm::length(v);
    // A length of 0 stops here as long as the dead zone is not negative, so the division by `m`
    // below has a real divisor. A dead zone of 1 or more would leave no range to rescale.
    if (!std::isfinite(m) || m <= deadZone || deadZone >= 1.0f) return {0, 0};
    // Rescaled so the stick moves smoothly off the dead zone's edge instead of jumping.
    float scaled = std::min(1.0f, (m - deadZone) / (1.0f - deadZone));
    // With a dead zone of 0.2, a length of 0.6 becomes 0.4 / 0.8 = 0.5, in the same direction.
    return v * (scaled / m);
}

engine::Vec2 StickMath::FromDrag(engine::Vec2 origin, engine::Vec2 pos, float radius, float deadZone) {
    // Written as a negation so that NaN is turned away too.
    if (!(radius > 0)) return {0, 0};
    return Rescale((pos - origin) / radius, deadZone);
}

engine::Vec2 StickMath::FromAxes(float x, float y, float deadZone) {
    return Rescale({x, y}, deadZone);
}

engine::Vec2 StickMath::FromKeys(bool up, bool down, bool left, bool right) {
    engine::Vec2 v{(right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f), (up ? 1.0f : 0.0f) - (down ? 1.0f : 0.0f)};
    float m = glm::length(v);
    return m > 0 ? v / m : v;
}

engine::Vec2 StickMath::HandlePosition(engine::Vec2 origin, engine::Vec2 pos, float radius) {
    engine::Vec2 d = pos - origin;
    float m = glm::length(d);
    if (m > radius && m > 0) d *= radius / m;
    return origin + d;
}

}  // namespace sakanova::desktop
