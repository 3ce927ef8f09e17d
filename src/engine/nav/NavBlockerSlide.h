#pragma once
// Keeps a mover out of the circles of the blockers round it, the way a wall does: a step into
// one stops at its edge and the rest of the step goes along the edge. Pushed at one head on, the
// mover still steps round it at half its pace (to the side its push leans, its left when it
// leans neither way), so a blocker in the way never holds it. One it already stands inside (a
// figure sat down where it stood) only keeps it from going deeper: it can always walk out.
//
// Only the floor plane counts; heights are left as they are. The same inputs give the same
// result in every build.
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/nav/NavBlocker.h"

namespace sakanova::engine {

class NavBlockerSlide {
  public:
    // What is left of `move` for a mover of `radius` at `from`. It goes round each blocker it
    // meets to the side its push leans, or with `turn` always anticlockwise (+1) or clockwise
    // (-1) seen from above (a wall holds it on the side it leans); `turned`, when given, gets the
    // way it went round the first one (0: it met none).
    static Vec3 Slide(const Vec3& from, const Vec3& move, const std::vector<NavBlocker>& blockers,
                      float radius, int turn = 0, int* turned = nullptr);
    // Whether going from `from` to `to` enters no blocker `from` is clear of and goes deeper into
    // none it is inside.
    static bool Allowed(const Vec3& from, const Vec3& to, const std::vector<NavBlocker>& blockers,
                        float radius);
};

}  // namespace sakanova::engine
