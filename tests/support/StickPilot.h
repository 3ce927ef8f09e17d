#pragma once
// The boss walked by the stick alone, as a player walks him: the self-playing boss's pilot
// plans a path over the restaurant's navmesh and pushes the stick towards its next corner;
// on the last half metre the push eases off so he stops on the point instead of running past.
// Play tests use it to bring the boss to a seat, a pile or a spot without touching anything
// but the joystick.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/nav/NavWorld.h"
#include "game/autoplay/AutoplayPilot.h"
#include "game/characters/PlayerController.h"
#include "game/stage/Stage.h"
#include "support/GameHarness.h"

namespace sakanova::test {

class StickPilot {
  public:
    StickPilot(GameHarness& h, Stage* stage) : m_h(h), m_stage(stage), m_pilot(1) {}

    PlayerController* player() const { return m_stage->PlayerController(); }
    engine::Vec3 at() const { return player()->transform()->position(); }

    // One frame's push towards `to`. Within `near` of it (on the floor plane) he stands
    // still and this returns false; true while he is still on his way.
    bool Step(const engine::Vec3& to, float near) {
        engine::JoystickState& stick = Stick();
        auto* world = m_stage->GetComponent<engine::NavWorld>();
        float left = m_pilot.Steer(at(), to, world ? world->mesh() : nullptr, stick);
        if (left <= near) {
            Stand();
            return false;
        }
        stick.direction *= std::clamp(left * 2.0f, 0.25f, 1.0f);
        return true;
    }

    // Walks through `points` in turn and stands still at the last, at most `seconds` of game
    // time; round corners the path finds its own way, the points say which way to go round
    // the stations. Fails the test saying where he got stuck.
    bool WalkTo(const std::vector<engine::Vec3>& points, double seconds, float near = 0.12f) {
        size_t next = 0;
        bool ok = m_h.RunUntil(
            [&] {
                while (next < points.size() && !Step(points[next], near)) {
                    m_pilot.Reset();
                    ++next;
                }
                return next == points.size();
            },
            seconds, "the boss at the end of his walk");
        if (!ok)
            ADD_FAILURE() << "he stands at " << at().x << ", " << at().z << " heading for point " << next;
        Stand();
        return ok;
    }

    // Walks towards `to` until `done` holds, at most `seconds`; within `near` he stands still
    // there and waits for it.
    bool WalkUntil(const engine::Vec3& to, float near, const std::function<bool()>& done, double seconds,
                   const std::string& what) {
        bool ok = m_h.RunUntil(
            [&] {
                if (done()) return true;
                Step(to, near);
                return false;
            },
            seconds, what);
        Stand();
        return ok;
    }

    void Stand() { AutoplayPilot::Release(Stick()); }

    // A short push of the stick, enough to stand up from a seat.
    void Tilt(engine::Vec2 direction, double seconds) {
        engine::JoystickState& stick = Stick();
        stick.held = true;
        stick.direction = direction;
        m_h.RunFor(seconds);
        Stand();
    }

  private:
    engine::JoystickState& Stick() { return m_h.engine().input().joystick; }

    GameHarness& m_h;
    Stage* m_stage;
    AutoplayPilot m_pilot;
};

}  // namespace sakanova::test
