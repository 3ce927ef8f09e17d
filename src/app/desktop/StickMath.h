#pragma once
// Turns the raw movement inputs (a drag on the screen, a gamepad stick, arrow keys) into the
// joystick direction the player walks by: x right, y up, length 0 to 1.
#include "engine/math/MathTypes.h"

namespace sakanova::desktop {

class StickMath {
  public:
    // A drag from `origin` to `pos` (screen pixels, y up) on a stick of `radius` pixels. Inside
    // `deadZone` (a fraction of the radius) the stick is centred; beyond it the length grows
    // from 0 to 1 at the rim and stays 1 further out.
    static engine::Vec2 FromDrag(engine::Vec2 origin, engine::Vec2 pos, float radius, float deadZone);
    // A gamepad stick, axes in [-1, 1] with y up, with a radial dead zone of `deadZone`.
    static engine::Vec2 FromAxes(float x, float y, float deadZone);
    // Direction keys: opposite keys cancel, diagonals have length 1.
    static engine::Vec2 FromKeys(bool up, bool down, bool left, bool right);
    // Where the stick's handle is drawn: the origin moved along the drag, at most to the rim.
    static engine::Vec2 HandlePosition(engine::Vec2 origin, engine::Vec2 pos, float radius);

  private:
    static engine::Vec2 Rescale(engine::Vec2 v, float deadZone);
};

}  // namespace sakanova::desktop
