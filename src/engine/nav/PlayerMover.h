#pragma once
// The player's kinematic mover: moves its object by a displacement over the navmesh of the
// scene's NavWorld, sliding along walls and obstacles and keeping to the floor's height, so
// the player never leaves the floor or walks through a wall. Without a navmesh it moves freely;
// while the NavWorld is still building a stage's first navmesh it does not move at all.
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/ReflectDecl.h"

namespace sakanova::engine {

class NavMesh;

class PlayerMover : public Component {
    SAKANOVA_COMPONENT(PlayerMover)
  public:
    // Moves the object (its height in `displacement` is ignored on a navmesh) and returns
    // where it ends up.
    Vec3 Move(const Vec3& displacement);
    // Where a mover at `position` would end up; changes nothing.
    Vec3 Preview(const Vec3& position, const Vec3& displacement) const;

    // A navmesh to use instead of the NavWorld's (tests, tools); not owned.
    void SetMesh(const NavMesh* mesh) { m_mesh = mesh; }

  private:
    const NavMesh* CurrentMesh() const;
    const NavMesh* m_mesh = nullptr;
};

}  // namespace sakanova::engine
