#pragma once
// One of each shape on a floor at the world's origin: a quick look at the renderer, its
// shapes, lighting and camera, without a stage to build.
namespace sakanova::engine {
class Scene;
}

namespace sakanova::desktop {

class ShapeGallery {
  public:
    static void Spawn(engine::Scene& scene);
};

}  // namespace sakanova::desktop
