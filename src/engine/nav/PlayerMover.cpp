#include "engine/nav/PlayerMover.h"

#include <cmath>

#include "engine/nav/NavBlockerSlide.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

namespace sakanova::engine {

SAKANOVA_REGISTER_COMPONENT(PlayerMover)

namespace {
// A step round a seated figure that gets less than this share of its length is held by a wall.
constexpr float kHeldShare = 0.25f;

float Moved(const Vec3& from, const Vec3& to) {
    return std::hypot(to.x - from.x, to.z - from.z);
}
}  // namespace

void PlayerMover::Reflect(FieldTable<PlayerMover>& t) {
    t.Field("radius", &PlayerMover::radius);
}

Vec3 PlayerMover::OverFloor(const NavMesh* mesh, const Vec3& position, const Vec3& displacement) const {
    return mesh ? mesh->MoveAlongSurface(position, displacement) : position + displacement;
}

Vec3 PlayerMover::Preview(const Vec3& position, const Vec3& displacement) const {
    return Step(position, displacement, nullptr);
}

Vec3 PlayerMover::Step(const Vec3& position, const Vec3& displacement, int* turn) const {
    const int kept = m_turn;  // read before `turn`, which may be it, is written
    if (turn) *turn = 0;
    if (!std::isfinite(displacement.x) || !std::isfinite(displacement.y) || !std::isfinite(displacement.z))
        return position;
    NavWorld* world = NavWorld::Find(scene());
    // The floor is still being built: he waits for it like everyone else.
    if (!m_mesh && world && world->loading()) return position;
    const NavMesh* mesh = m_mesh ? m_mesh : world ? world->mesh() : nullptr;
    if (!world) return OverFloor(mesh, position, displacement);
    const float step = std::hypot(displacement.x, displacement.z);
    world->crowd().BlockersNear(position, step + radius, m_blockers);
    if (m_blockers.empty()) return OverFloor(mesh, position, displacement);

    int turned = 0;
    Vec3 to = OverFloor(mesh, position,
                        NavBlockerSlide::Slide(position, displacement, m_blockers, radius, kept, &turned));
    bool allowed = NavBlockerSlide::Allowed(position, to, m_blockers, radius);
    if (turned != 0 && (!allowed || Moved(position, to) < kHeldShare * step)) {
        // Held between a seated figure and a wall: round the figure the other way, and that way
        // until he is past it, or the side his push leans would soon take him back.
        Vec3 other = OverFloor(mesh, position,
                               NavBlockerSlide::Slide(position, displacement, m_blockers, radius, -turned));
        if (NavBlockerSlide::Allowed(position, other, m_blockers, radius) &&
            (!allowed || Moved(position, other) > Moved(position, to))) {
            if (turn) *turn = -turned;
            return other;
        }
    }
    if (turn && turned != 0) *turn = kept;
    if (allowed) return to;
    // A wall turned the step into a seated figure: the step the wall left, kept out of them.
    to = OverFloor(mesh, position, NavBlockerSlide::Slide(position, to - position, m_blockers, radius, kept));
    if (NavBlockerSlide::Allowed(position, to, m_blockers, radius)) return to;
    return OverFloor(mesh, position, Vec3(0));
}

Vec3 PlayerMover::Move(const Vec3& displacement) {
    Transform* t = transform();
    Vec3 to = Step(t->position(), displacement, &m_turn);
    t->SetPosition(to);
    return to;
}

}  // namespace sakanova::engine
