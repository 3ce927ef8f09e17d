#pragma once
// The on-screen movement stick as the game uses it: whether a finger (or the mouse, a key, a
// gamepad) holds it and where it points, and a switch the game turns off while the boss works
// at a station. The front end draws it and fills its state before every frame.
#include "engine/input/JoystickState.h"
#include "engine/math/MathTypes.h"

namespace sakanova {

class Joystick {
  public:
    Joystick() = default;
    explicit Joystick(engine::JoystickState* state) : m_state(state) {}
    void Bind(engine::JoystickState* state) { m_state = state; }

    // Held, and switched on.
    bool Held() const { return m_state && m_state->enabled && m_state->held; }
    // x right, y up; length 0 to 1 after the stick's dead zone. Zero when not held.
    engine::Vec2 Direction() const;
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }

    bool Enabled() const { return m_state && m_state->enabled; }
    // Switched off it lets go and re-centres at once; a new touch is needed to steer again.
    void SetEnabled(bool enabled);

  private:
    engine::JoystickState* m_state = nullptr;
};

}  // namespace sakanova
