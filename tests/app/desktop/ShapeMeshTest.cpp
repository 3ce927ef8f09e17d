/*
 * Builds each primitive mesh with a small segment count and walks its vertices as a plain triangle
 * list. One test folds the positions into a bounding box and checks normal lengths, the other
 * compares each triangle's first normal with the direction of its middle. Each test builds its own
 * meshes, so neither depends on the other having run.
 */
#include "app/desktop/ShapeMesh.h"

#include <gtest/gtest.h>

namespace sakanova::desktop {
namespace {

TEST(ShapeMesh, EveryShapeFillsTheUnitBoxAndHasUnitNormals) {
    struct Case {
        const char* name;
        ShapeMesh mesh;
        engine::Vec3 extent;  // half size the shape reaches on each axis
    };
    const Case cases[] = {
        {"box", ShapeMesh::Box(), {0.5f, 0.5f, 0.5f}},
        {"cylinder", ShapeMesh::Cylinder(24), {0.5f, 0.5f, 0.5f}},
        {"sphere", ShapeMesh::Sphere(12, 24), {0.5f, 0.5f, 0.5f}},
        {"cone", ShapeMesh::Cone(24), {0.5f, 0.5f, 0.5f}},
        {"quad", ShapeMesh::Quad(), {0.5f, 0.5f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.mesh.vertices.empty());
        EXPECT_EQ(c.mesh.vertices.size() % 3, 0u);
        // The box starts inside out, so the first vertex replaces both corners whatever its sign.
        engine::Vec3 lo(1e9f), hi(-1e9f);
        for (const ShapeVertex& v : c.mesh.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(hi[axis], c.extent[axis], 1e-4f) << "axis " << axis;
            EXPECT_NEAR(lo[axis], -c.extent[axis], 1e-4f) << "axis " << axis;
        }
    }
}

TEST(ShapeMesh, OutsideNormalsPointAwayFromTheCentre) {
    // Lighting reads the normals; one turned inwards shows as a dark face.
    for (const ShapeMesh& mesh :
         {ShapeMesh::Box(), ShapeMesh::Cylinder(16), ShapeMesh::Sphere(8, 16), ShapeMesh::Cone(16)})
        for (size_t i = 0; i < mesh.vertices.size(); i += 3) {
            // Measured from the origin, which lies inside these convex shapes, so an outward
            // normal gives a positive product. The quad is left out: it lies in the plane z = 0
            // through the origin, where a normal along z would give exactly 0.
            engine::Vec3 centre =
                (mesh.vertices[i].position + mesh.vertices[i + 1].position + mesh.vertices[i + 2].position) /
                3.0f;
            EXPECT_GT(glm::dot(centre, mesh.vertices[i].normal), 0.0f) << "triangle " << i / 3;
        }
}

}  // namespace
}  // namespace sakanova::desktop
