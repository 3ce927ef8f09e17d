#pragma once
// A small stage for the navigation tests: a 10 × 10 floor centred on the origin with a wall
// across the middle (x from -3 to 3, 0.4 thick, 2 high), so walking from z = -3 to z = 3 has to
// go round one end of it.
#include <DetourNavMesh.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSurface.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace sakanova::engine::navtest {

inline constexpr float kWallHalfLength = 3.0f;
inline constexpr float kWallHalfThickness = 0.2f;
inline constexpr float kFloorHalf = 5.0f;

inline NavGeometry FloorWithWall() {
    NavGeometry g;
    g.AddFloorBox(Mat4(1), Vec3(0, -0.1f, 0), Vec3(10, 0.2f, 10));
    g.AddObstacleBox(Mat4(1), Vec3(0, 1, 0), Vec3(2 * kWallHalfLength, 2, 2 * kWallHalfThickness));
    return g;
}

// The same stage as scene objects, under one root; returns the root.
inline GameObject* BuildStage(Scene& scene) {
    GameObject* root = scene.CreateObject("Stage");
    GameObject* floor = scene.CreateObject("Floor", root->transform());
    auto* s = floor->AddComponent<NavSurface>();
    s->center = Vec3(0, -0.1f, 0);
    s->size = Vec3(10, 0.2f, 10);
    GameObject* wall = scene.CreateObject("Wall", root->transform());
    wall->transform()->SetPosition(Vec3(0, 1, 0));
    auto* o = wall->AddComponent<NavObstacle>();
    o->center = Vec3(0);
    o->size = Vec3(2 * kWallHalfLength, 2, 2 * kWallHalfThickness);
    return root;
}

// How far a point is from the wall's footprint on the floor plane (0 inside it).
inline float DistanceToWall(const Vec3& p) {
    const float dx = std::max(std::fabs(p.x) - kWallHalfLength, 0.0f);
    const float dz = std::max(std::fabs(p.z) - kWallHalfThickness, 0.0f);
    return std::hypot(dx, dz);
}

// Inside the wall's footprint, grown by `margin`.
inline bool InWall(const Vec3& p, float margin = 0.0f) {
    return std::fabs(p.x) < kWallHalfLength + margin && std::fabs(p.z) < kWallHalfThickness + margin;
}

// Every polygon of every tile with its tile and vertices, as numbers, sorted: two meshes are
// the same walkable floor when these are equal.
inline std::vector<std::vector<float>> Polygons(const NavMesh& mesh) {
    std::vector<std::vector<float>> out;
    const dtNavMesh* m = mesh.detourMesh();
    for (int i = 0; i < m->getMaxTiles(); ++i) {
        const dtMeshTile* t = m->getTile(i);
        if (!t || !t->header) continue;
        for (int p = 0; p < t->header->polyCount; ++p) {
            const dtPoly& poly = t->polys[p];
            std::vector<float> row = {static_cast<float>(t->header->x), static_cast<float>(t->header->y)};
            for (int v = 0; v < poly.vertCount; ++v)
                row.insert(row.end(), t->verts + poly.verts[v] * 3, t->verts + poly.verts[v] * 3 + 3);
            out.push_back(std::move(row));
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace sakanova::engine::navtest
