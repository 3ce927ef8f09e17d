/*
 * Turns a position and a goal into one stick push per call. Steer renews the corner list through
 * Plan when the goal moves or the plan grows old, carries on any sidestep under way, checks that
 * the goal is getting nearer, then pushes toward the next corner. The corners, best distance and
 * counters carry over between calls, so Reset has to clear them before an unrelated goal.
 */
#include "game/autoplay/AutoplayPilot.h"

#include <cmath>

#include "engine/nav/NavMesh.h"

namespace sakanova {

namespace {
constexpr float kCornerReached = 0.2f;
constexpr int kReplanFrames = 90;
constexpr int kStuckFrames = 40;
constexpr int kDodgeFrames = 18;

float FlatDistance(const engine::Vec3& a, const engine::Vec3& b) {
    float dx = b.x - a.x, dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);
}
}  // namespace

AutoplayPilot::AutoplayPilot(uint64_t seed)
    : m_random(seed * 0x9E3779B97F4A7C15ULL + 0x2545F4914F6CDD1DULL) {}

float AutoplayPilot::NextRandom() {
    // xorshift64*: the bot's own sequence, so its detours never change the game's draws.
    m_random ^= m_random >> 12;
    m_random ^= m_random << 25;
    m_random ^= m_random >> 27;
    uint64_t r = m_random * 0x2545F4914F6CDD1DULL;
    // The top 24 bits over 2^24 fit a float exactly, so the result is at least 0 and below 1.
    return static_cast<float>(r >> 40) / static_cast<float>(1ULL << 24);
}

void AutoplayPilot::Push(engine::JoystickState& stick, engine::Vec2 direction) {
    float len = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    stick.held = len > 1e-4f;
    stick.direction = stick.held ? direction / len : engine::Vec2(0, 0);
}

void AutoplayPilot::Release(engine::JoystickState& stick) {
    stick.held = false;
    stick.direction = {0, 0};
}

void AutoplayPilot::Reset() {
    m_corners.clear();
    m_next = 0;
    // A goal this far off makes the next Steer see a new one, plan afresh and take its best
    // distance anew.
    m_goal = engine::Vec3(1e9f, 0, 1e9f);
    m_best = 1e9f;
    m_noHeadway = 0;
    m_dodgeFrames = 0;
}

void AutoplayPilot::Plan(const engine::Vec3& at, const engine::Vec3& goal, const engine::NavMesh* mesh) {
    m_corners.clear();
    m_next = 0;
    m_framesSincePlan = 0;
    if (mesh) {
        engine::Vec3 to = mesh->NearestPoint(goal).value_or(goal);
        engine::NavPath path = mesh->FindPath(at, to);
        if (path.status != engine::NavPathStatus::None) m_corners = path.corners;
    }
    // The last leg always ends on the goal itself: zones often reach past the walkable edge.
    m_corners.push_back(goal);
    // The path's first corner is taken to be the starting point, so steering begins at the second;
    // with the goal alone, index 0 is used.
    m_next = m_corners.size() > 1 ? 1 : 0;
}

float AutoplayPilot::Steer(const engine::Vec3& at, const engine::Vec3& goal, const engine::NavMesh* mesh,
                           engine::JoystickState& stick) {
    float left = FlatDistance(at, goal);
    if (FlatDistance(goal, m_goal) > 0.3f || m_corners.empty() || ++m_framesSincePlan > kReplanFrames) {
        if (FlatDistance(goal, m_goal) > 0.3f) {
            m_best = left;
            m_noHeadway = 0;
        }
        m_goal = goal;
        Plan(at, goal, mesh);
    }
    if (m_dodgeFrames > 0) {
        --m_dodgeFrames;
        Push(stick, m_dodge);
        if (m_dodgeFrames == 0) Plan(at, goal, mesh);
        return left;
    }
    // Gains of 0.05 or less leave m_best alone, so slow ones still add up: from 10, reaching 9.94
    // restarts the count, while 41 calls without that start a sidestep.
    if (left < m_best - 0.05f) {
        m_best = left;
        m_noHeadway = 0;
    } else if (++m_noHeadway > kStuckFrames) {
        // Something stands in the way: step aside at a random slant, then plan again.
        float a = NextRandom() * 6.2831853f;
        m_dodge = engine::Vec2(std::cos(a), std::sin(a));
        m_dodgeFrames = kDodgeFrames;
        m_noHeadway = 0;
        m_best = left;
        Push(stick, m_dodge);
        return left;
    }
    while (m_next + 1 < m_corners.size() && FlatDistance(at, m_corners[m_next]) < kCornerReached) ++m_next;
    const engine::Vec3& c = m_corners[m_next];
    Push(stick, engine::Vec2(c.x - at.x, c.z - at.z));
    return left;
}

}  // namespace sakanova
