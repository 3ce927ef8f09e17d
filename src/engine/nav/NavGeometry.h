#pragma once
// What a navmesh is built from: walkable floor triangles and obstacle triangles, in world
// space. Stages describe their floor and obstacles as simple shapes (NavSurface, NavObstacle);
// tests and tools can add shapes directly.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/MathTypes.h"

namespace sakanova::engine {

class NavGeometry {
  public:
    // The top face of a box (centre and full extents in the box's local space) is floor.
    void AddFloorBox(const Mat4& world, const Vec3& center, const Vec3& size);
    // A horizontal rectangle in local space (size.x by size.y, at local height center.y) is floor.
    void AddFloorQuad(const Mat4& world, const Vec3& center, const Vec2& size);
    // Solid shapes nobody walks through, however low or high they are on the floor.
    void AddObstacleBox(const Mat4& world, const Vec3& center, const Vec3& size);
    // Upright cylinder: `center` is the middle of its axis in local space.
    void AddObstacleCylinder(const Mat4& world, const Vec3& center, float radius, float height,
                             int sides = 16);

    struct Floor {
        std::array<Vec3, 4> corners;  // a flat rectangle, as two triangles 0-1-2 and 0-2-3
        Vec2 min{0}, max{0};          // on the floor plane (x, z)
    };
    struct Obstacle {
        std::vector<Vec2> footprint;  // convex outline on the floor plane (x, z), counter-clockwise
        float minY = 0, maxY = 0;
        Vec2 min{0}, max{0};  // of the footprint
    };

    const std::vector<float>& floorVertices() const { return m_floorVerts; }  // x, y, z triples
    const std::vector<int>& floorTriangles() const { return m_floorTris; }
    const std::vector<float>& obstacleVertices() const { return m_obstacleVerts; }
    const std::vector<int>& obstacleTriangles() const { return m_obstacleTris; }
    const std::vector<Floor>& floors() const { return m_floors; }
    const std::vector<Obstacle>& obstacles() const { return m_obstacles; }
    bool empty() const { return m_floorTris.empty(); }
    // Bounds of everything added; false when nothing was.
    bool Bounds(Vec3* min, Vec3* max) const;

  private:
    void AddSolid(const std::vector<Vec3>& points, const std::vector<int>& tris);

    std::vector<float> m_floorVerts;
    std::vector<int> m_floorTris;
    std::vector<float> m_obstacleVerts;
    std::vector<int> m_obstacleTris;
    std::vector<Floor> m_floors;
    std::vector<Obstacle> m_obstacles;
};

}  // namespace sakanova::engine
