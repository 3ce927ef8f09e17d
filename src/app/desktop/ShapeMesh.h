#pragma once
// Unit meshes for the shapes objects are drawn with, built in code: each fits the cube from
// -0.5 to 0.5 and is scaled to the shape's size when drawn. Plain data; the renderer uploads it.
#include <vector>

#include "engine/math/MathTypes.h"

namespace sakanova::desktop {

struct ShapeVertex {
    engine::Vec3 position;
    engine::Vec3 normal;
};

class ShapeMesh {
  public:
    std::vector<ShapeVertex> vertices;  // triangles, three vertices each

    static ShapeMesh Box();
    static ShapeMesh Cylinder(int segments);  // axis along y
    static ShapeMesh Sphere(int rings, int segments);
    static ShapeMesh Cone(int segments);  // base at y = -0.5, tip at y = 0.5
    static ShapeMesh Quad();              // in the xy plane, facing -z like a sign

  private:
    void Triangle(const ShapeVertex& a, const ShapeVertex& b, const ShapeVertex& c);
    void FlatQuad(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d, engine::Vec3 n);
};

}  // namespace sakanova::desktop
