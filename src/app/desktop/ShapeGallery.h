#pragma once
// One of each shape on a small floor, in two rows around `centre`: a quick look at the
// renderer, its shapes, lighting and camera. The game puts it just in front of the boss, so it
// is in view however narrow the window.
#include "engine/math/MathTypes.h"

namespace sakanova::engine {
class Scene;
}

namespace sakanova::desktop {

class ShapeGallery {
  public:
    static void Spawn(engine::Scene& scene, const engine::Vec3& centre);
};

}  // namespace sakanova::desktop
