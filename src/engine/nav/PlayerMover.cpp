/*
 * Turns a displacement into a new position. Preview works out the end point without changing
 * anything, and Move writes that same result to the transform, so both agree on where a step
 * leads.
 */
#include "engine/nav/PlayerMover.h"

#include <cmath>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

namespace sakanova::engine {

SAKANOVA_REGISTER_COMPONENT(PlayerMover)

const NavMesh* PlayerMover::CurrentMesh() const {
    if (m_mesh) return m_mesh;
    NavWorld* w = NavWorld::Find(scene());
    return w ? w->mesh() : nullptr;
}

Vec3 PlayerMover::Preview(const Vec3& position, const Vec3& displacement) const {
    // A NaN or infinite component would reach the transform and spoil the moves that start from
    // it, so such a step is dropped.
    if (!std::isfinite(displacement.x) || !std::isfinite(displacement.y) || !std::isfinite(displacement.z))
        return position;
    // The floor is still being built: he waits for it like everyone else.
    if (!m_mesh)
        if (const NavWorld* w = NavWorld::Find(scene()); w && w->loading()) return position;
    const NavMesh* mesh = CurrentMesh();
    return mesh ? mesh->MoveAlongSurface(position, displacement) : position + displacement;
}

Vec3 PlayerMover::Move(const Vec3& displacement) {
    Transform* t = transform();
    Vec3 to = Preview(t->position(), displacement);
    t->SetPosition(to);
    return to;
}

}  // namespace sakanova::engine
