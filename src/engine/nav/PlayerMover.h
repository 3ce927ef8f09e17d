#pragma once
// The player's kinematic mover: moves its object by a displacement over the navmesh of the
// scene's NavWorld, sliding along walls and obstacles and keeping to the floor's height, so
// the player never leaves the floor or walks through a wall. Without a navmesh it moves freely;
// while the NavWorld is still building a stage's first navmesh it does not move at all.
//
// Seated figures of the NavWorld's crowd are kept out of like walls, a circle each (their own
// radius and his): he slides round them and never stands inside one, and one that sits down
// where he stands only keeps him from going deeper, so he can always walk away.
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/nav/NavBlocker.h"
#include "engine/scene/Component.h"
#include "engine/scene/ReflectDecl.h"

namespace sakanova::engine {

class NavMesh;
class NavWorld;

class PlayerMover : public Component {
    SAKANOVA_COMPONENT(PlayerMover)
  public:
    // How far his centre keeps from a seated figure's edge: his shoulders, as the navmesh keeps
    // him from the walls.
    float radius = 0.35f;

    static void Reflect(FieldTable<PlayerMover>& t);

    // Moves the object (its height in `displacement` is ignored on a navmesh) and returns
    // where it ends up.
    Vec3 Move(const Vec3& displacement);
    // Where a mover at `position` would end up; changes nothing.
    Vec3 Preview(const Vec3& position, const Vec3& displacement) const;

    // A navmesh to use instead of the NavWorld's (tests, tools); not owned. The seated figures
    // still come from the NavWorld's crowd, when there is one.
    void SetMesh(const NavMesh* mesh) { m_mesh = mesh; }

  private:
    // Where he ends up; `turn`, when given, gets the way he keeps going round a seated figure
    // (see NavBlockerSlide) once a wall made him go round it against the side his push leans,
    // 0 when he is free to go as it leans.
    Vec3 Step(const Vec3& position, const Vec3& displacement, int* turn) const;
    Vec3 OverFloor(const NavMesh* mesh, const Vec3& position, const Vec3& displacement) const;

    const NavMesh* m_mesh = nullptr;
    int m_turn = 0;
    mutable std::vector<NavBlocker> m_blockers;  // reused each move
};

}  // namespace sakanova::engine
