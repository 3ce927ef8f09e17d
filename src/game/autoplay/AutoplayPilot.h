#pragma once
// Walks the boss to a point the way a player does: along a path over the restaurant's
// navmesh, one corner at a time, by pushing the stick towards the next corner. The camera
// never turns and stick up walks world +Z, stick right world +X, so the stick direction is the
// world direction on the floor. When the boss makes no headway it pushes sideways for a
// moment (a figure in the way) and plans again.
#include <cstdint>
#include <vector>

#include "engine/input/JoystickState.h"
#include "engine/math/MathTypes.h"

namespace sakanova::engine {
class NavMesh;
}

namespace sakanova {

class AutoplayPilot {
  public:
    explicit AutoplayPilot(uint64_t seed);

    // Pushes the stick one frame towards `goal` from `at`. Returns the distance left on the
    // floor plane. Plans a new path when the goal moves, now and then, and when stuck.
    float Steer(const engine::Vec3& at, const engine::Vec3& goal, const engine::NavMesh* mesh,
                engine::JoystickState& stick);
    // Pushes the stick fully in `direction` (getting up from a seat).
    static void Push(engine::JoystickState& stick, engine::Vec2 direction);
    static void Release(engine::JoystickState& stick);
    // Forget the path: the next Steer plans afresh.
    void Reset();

  private:
    void Plan(const engine::Vec3& at, const engine::Vec3& goal, const engine::NavMesh* mesh);
    float NextRandom();  // in [0, 1)

    std::vector<engine::Vec3> m_corners;
    size_t m_next = 0;
    engine::Vec3 m_goal{1e9f, 0, 1e9f};
    int m_framesSincePlan = 0;
    // Headway check: the best distance left and the frames since it last improved.
    float m_best = 1e9f;
    int m_noHeadway = 0;
    int m_dodgeFrames = 0;
    engine::Vec2 m_dodge{0, 0};
    uint64_t m_random;
};

}  // namespace sakanova
