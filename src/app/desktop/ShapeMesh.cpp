/*
 * Generates triangle lists for the basic solids from code. Each factory starts with an empty mesh
 * and appends through `Triangle`, directly or by way of `FlatQuad`, so vertices are repeated
 * rather than indexed. Repeating them lets one corner carry a different normal on each face, which
 * keeps box edges and rims sharp while curved sides shade smoothly.
 */
#include "app/desktop/ShapeMesh.h"

#include <cmath>

namespace sakanova::desktop {

using engine::Vec3;

namespace {
constexpr float kPi = 3.14159265358979f;
}

void ShapeMesh::Triangle(const ShapeVertex& a, const ShapeVertex& b, const ShapeVertex& c) {
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
}

// The corners must go round the edge in order, as a to c is the diagonal both triangles share. Box
// and Quad list them so that (b - a) × (c - a) points along `n`; a new face should keep to that.
void ShapeMesh::FlatQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n) {
    Triangle({a, n}, {b, n}, {c, n});
    Triangle({a, n}, {c, n}, {d, n});
}

ShapeMesh ShapeMesh::Box() {
    ShapeMesh m;
    const float h = 0.5f;
    m.FlatQuad({h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, {1, 0, 0});
    m.FlatQuad({-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}, {-1, 0, 0});
    m.FlatQuad({-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}, {0, 1, 0});
    m.FlatQuad({-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {0, -1, 0});
    m.FlatQuad({h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}, {0, 0, 1});
    m.FlatQuad({-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, {0, 0, -1});
    return m;
}

// Each segment adds four triangles: two for the side and one for each cap. With `segments` at 0
// the loop does not run and the mesh is empty.
ShapeMesh ShapeMesh::Cylinder(int segments) {
    ShapeMesh m;
    const float r = 0.5f, h = 0.5f;
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
        // The side normals point straight out from the axis and neighbouring segments share them,
        // so the side looks round. The caps repeat the rim points with vertical normals.
        Vec3 n0(std::cos(a0), 0, std::sin(a0)), n1(std::cos(a1), 0, std::sin(a1));
        Vec3 b0 = n0 * r + Vec3(0, -h, 0), b1 = n1 * r + Vec3(0, -h, 0);
        Vec3 t0 = n0 * r + Vec3(0, h, 0), t1 = n1 * r + Vec3(0, h, 0);
        m.Triangle({b0, n0}, {t0, n0}, {t1, n1});
        m.Triangle({b0, n0}, {t1, n1}, {b1, n1});
        m.Triangle({{0, h, 0}, {0, 1, 0}}, {t1, {0, 1, 0}}, {t0, {0, 1, 0}});
        m.Triangle({{0, -h, 0}, {0, -1, 0}}, {b0, {0, -1, 0}}, {b1, {0, -1, 0}});
    }
    return m;
}

ShapeMesh ShapeMesh::Sphere(int rings, int segments) {
    ShapeMesh m;
    // Ring 0 is the top pole and ring `rings` the bottom one. On a sphere about the origin the
    // normal is the direction to the point, so the position is just the normal times the radius.
    auto at = [&](int ring, int seg) {
        float polar = kPi * static_cast<float>(ring) / static_cast<float>(rings);
        float around = 2 * kPi * static_cast<float>(seg) / static_cast<float>(segments);
        Vec3 n(std::sin(polar) * std::cos(around), std::cos(polar), std::sin(polar) * std::sin(around));
        return ShapeVertex{n * 0.5f, n};
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            ShapeVertex a = at(r, s), b = at(r + 1, s), c = at(r + 1, s + 1), d = at(r, s + 1);
            // At the top pole a and d are the same point, and at the bottom pole b and c are, so
            // the triangle that would have no area is left out. 8 rings of 12 segments give 2 × 12
            // × 7 = 168 triangles.
            if (r > 0) m.Triangle(a, c, d);
            if (r < rings - 1) m.Triangle(a, b, c);
        }
    return m;
}

ShapeMesh ShapeMesh::Cone(int segments) {
    ShapeMesh m;
    const float r = 0.5f, h = 0.5f;
    // The side normal leans up by the slope of the side (radius over height).
    const float slope = r / (2 * h);
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
        float am = 0.5f * (a0 + a1);
        Vec3 d0(std::cos(a0), 0, std::sin(a0)), d1(std::cos(a1), 0, std::sin(a1));
        Vec3 n0 = glm::normalize(d0 + Vec3(0, slope, 0)), n1 = glm::normalize(d1 + Vec3(0, slope, 0));
        // The tip has no single normal, so each segment gives its own copy the direction halfway
        // between its two edges.
        Vec3 nm = glm::normalize(Vec3(std::cos(am), slope, std::sin(am)));
        Vec3 b0 = d0 * r + Vec3(0, -h, 0), b1 = d1 * r + Vec3(0, -h, 0);
        m.Triangle({b0, n0}, {{0, h, 0}, nm}, {b1, n1});
        m.Triangle({{0, -h, 0}, {0, -1, 0}}, {b0, {0, -1, 0}}, {b1, {0, -1, 0}});
    }
    return m;
}

ShapeMesh ShapeMesh::Quad() {
    ShapeMesh m;
    const float h = 0.5f;
    m.FlatQuad({-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}, {0, 0, -1});
    return m;
}

}  // namespace sakanova::desktop
