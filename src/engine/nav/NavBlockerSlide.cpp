#include "engine/nav/NavBlockerSlide.h"

#include <algorithm>
#include <cmath>

namespace sakanova::engine {

namespace {

// Rounds of hitting an edge and going along it: a step is a few centimetres, so three cover two
// blockers side by side and the one after.
constexpr int kRounds = 3;
// A mover stopped at an edge is put this far outside it, so rounding never has it inside.
constexpr float kSkin = 1e-4f;
// The least share of its pace a mover pushed at a blocker head on keeps going round it.
constexpr float kLeastSlide = 0.5f;

Vec2 Flat(const Vec3& v) {
    return Vec2(v.x, v.z);
}
float Reach(const NavBlocker& b, float radius) {
    return std::max(b.radius, 0.0f) + std::max(radius, 0.0f);
}
// The edge kept to: the circle, or for one the mover started inside, the circle through where
// it started (it goes no deeper, and round that inner edge as round any other).
float Edge(const NavBlocker& b, float radius, const Vec2& start) {
    const float r = Reach(b, radius);
    const float now = glm::length(start - Flat(b.position));
    return now < r - kSkin ? now : r;
}
float Cross(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

Vec3 NavBlockerSlide::Slide(const Vec3& from, const Vec3& move, const std::vector<NavBlocker>& blockers,
                            float radius, int turn, int* turned) {
    if (turned) *turned = 0;
    const Vec2 start = Flat(from);
    Vec2 d = Flat(move);
    if (blockers.empty() || !(glm::dot(d, d) > 0)) return move;
    Vec2 p = start;
    for (int round = 0; round < kRounds; ++round) {
        const float a = glm::dot(d, d);
        if (a < 1e-12f) break;
        // The first edge the step crosses, going in.
        float first = 1;
        const NavBlocker* hit = nullptr;
        for (const NavBlocker& b : blockers) {
            const float r = Edge(b, radius, start);
            const Vec2 w = p - Flat(b.position);
            const float towards = glm::dot(w, d);
            const float outside = glm::dot(w, w) - r * r;
            if (towards >= 0 || glm::length(w) < r - kSkin) continue;  // going away, or already inside
            const float disc = towards * towards - a * outside;
            if (disc <= 0) continue;
            const float t = std::max((-towards - std::sqrt(disc)) / a, 0.0f);
            if (t < first) first = t, hit = &b;
        }
        if (!hit) {
            if (round == 0) return move;  // clear of them all
            p += d;
            break;
        }
        const float length = std::sqrt(a);
        const Vec2 push = d / length;
        const Vec2 c = Flat(hit->position);
        p += d * first;
        Vec2 n = p - c;
        const float l = glm::length(n);
        n = l > 1e-6f ? n / l : -push;
        p = c + n * (Edge(*hit, radius, start) + kSkin);
        // Along the edge, to the side the push leans (its left when it leans neither way), by
        // what the push has left, no less than the least share however head on it came. The
        // floor plane's x and z are a right-handed pair seen from above: (-n.z, n.x) turns
        // anticlockwise.
        const float lean = Cross(n, push);
        const int way = turn != 0 ? turn : lean > 0 ? 1 : -1;
        if (turned && *turned == 0) *turned = way;
        const Vec2 along = way > 0 ? Vec2(-n.y, n.x) : Vec2(n.y, -n.x);
        d = along * (length * (1 - first) * std::max(std::abs(lean), kLeastSlide));
    }
    return Vec3(p.x - start.x, move.y, p.y - start.y);
}

bool NavBlockerSlide::Allowed(const Vec3& from, const Vec3& to, const std::vector<NavBlocker>& blockers,
                              float radius) {
    for (const NavBlocker& b : blockers) {
        const Vec2 c = Flat(b.position);
        const float r = Reach(b, radius);
        const float before = glm::length(Flat(from) - c);
        const float after = glm::length(Flat(to) - c);
        if (after < std::min(before, r) - kSkin) return false;
    }
    return true;
}

}  // namespace sakanova::engine
