#include "game/ui/Joystick.h"

#include <cmath>

namespace sakanova {

engine::Vec2 Joystick::Direction() const {
    if (!Held()) return {0, 0};
    engine::Vec2 d = m_state->direction;
    if (!std::isfinite(d.x) || !std::isfinite(d.y)) return {0, 0};
    // A front end's rounding must never make the boss walk faster than a full push.
    float m = glm::length(d);
    return m > 1.0f ? d / m : d;
}

void Joystick::SetEnabled(bool enabled) {
    if (!m_state) return;
    m_state->enabled = enabled;
    if (!enabled) {
        m_state->held = false;
        m_state->direction = {0, 0};
    }
}

}  // namespace sakanova
