#pragma once
// The walkable area of a stage as a Detour navmesh, with the questions figures ask of it:
// the nearest walkable point, a path around obstacles, whether a straight walk is clear, and
// how far a mover gets when it pushes against a wall (it slides along it).
//
// The mesh is tiled: when the stage's shapes change (an area opens or closes) only the tiles
// the change covers are built again, a few a frame when there are many (see NavTiles).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/nav/NavMeshSettings.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace sakanova::engine {

class NavGeometry;
class NavTiles;
class Transform;

enum class NavPathStatus { None, Partial, Complete };

struct NavPath {
    NavPathStatus status = NavPathStatus::None;
    std::vector<Vec3> corners;  // from the start to the end, both included
    float Length() const;
};

struct NavRaycastHit {
    bool hit = false;  // a wall stops the straight walk before the end
    Vec3 position{0};  // where the walk stops (the end when nothing is hit)
    Vec3 normal{0};    // of the wall that was hit
    float distance = 0;
};

class NavMesh {
  public:
    // More tiles than a mesh can hold.
    static constexpr int kAllTiles = 1 << 12;

    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Builds from shapes; nullptr with a one-line reason when there is no floor or Recast fails.
    // With `tilesNow` only that many tiles are built at once, the rest left to RebuildPending.
    static std::unique_ptr<NavMesh> Build(const NavGeometry& geometry, const NavMeshSettings& settings = {},
                                          std::string* error = nullptr, int tilesNow = kAllTiles);
    // Gathers the active NavSurface and NavObstacle components under `root` and builds from them.
    static std::unique_ptr<NavMesh> BuildFromScene(Transform* root, const NavMeshSettings& settings = {},
                                                   std::string* error = nullptr);

    const NavMeshSettings& settings() const { return m_settings; }
    int PolygonCount() const;
    int TileCount() const;

    // Changes the mesh to the shapes of `geometry`: the tiles the change covers are queued and
    // up to `maxTiles` of them rebuilt at once. False, with the reason and nothing changed,
    // when the change needs a mesh built anew (its floors moved to other heights, say).
    bool Update(const NavGeometry& geometry, int maxTiles, std::string* error = nullptr);
    // Rebuilds up to `maxTiles` more of the queued tiles; how many it rebuilt.
    int RebuildPending(int maxTiles);
    int PendingTiles() const;
    // Grows whenever a tile is replaced; a walker holding polygons of the mesh checks them then.
    uint64_t revision() const;
    // The tiles the last Update and RebuildPending calls rebuilt (for the benchmarks).
    int lastRebuiltTiles() const { return m_lastRebuilt; }
    Vec3 boundsMin() const { return m_min; }
    Vec3 boundsMax() const { return m_max; }

    // How far around a point the nearest-point search looks: 2 units sideways, 4 up and down.
    static Vec3 DefaultSearchExtents() { return Vec3(2, 4, 2); }
    // The closest walkable point, or none when nothing walkable is within the extents.
    std::optional<Vec3> NearestPoint(const Vec3& p, const Vec3& extents = DefaultSearchExtents()) const;
    // Is the point on the walkable area (within `tolerance` sideways and one climb up or down)?
    bool IsWalkable(const Vec3& p, float tolerance = 0.01f) const;
    // Corners of the shortest path; Partial when the end cannot be reached (the path then ends at
    // the closest reachable point), None when either end is far from any walkable floor.
    NavPath FindPath(const Vec3& from, const Vec3& to) const;
    // A straight walk over the floor from `from` towards `to`.
    NavRaycastHit Raycast(const Vec3& from, const Vec3& to) const;
    // Where a mover at `from` ends up after trying to move by `displacement` (its height is
    // ignored): on the walkable area, slid along any wall in the way, at the floor's height.
    // A mover that stands off the area is first put on its nearest point.
    Vec3 MoveAlongSurface(const Vec3& from, const Vec3& displacement) const;

    // For the crowd.
    dtNavMesh* detourMesh() const { return m_mesh; }
    dtNavMeshQuery* query() const { return m_query; }
    const dtQueryFilter& filter() const { return *m_filter; }

  private:
    NavMesh() = default;
    // The polygon under or nearest to `p`, and the point on it; 0 when none.
    unsigned int FindPoly(const Vec3& p, const Vec3& extents, Vec3* nearest) const;

    NavMeshSettings m_settings;
    dtNavMesh* m_mesh = nullptr;
    dtNavMeshQuery* m_query = nullptr;
    std::unique_ptr<dtQueryFilter> m_filter;
    std::unique_ptr<NavTiles> m_tiles;
    int m_lastRebuilt = 0;
    Vec3 m_min{0}, m_max{0};
    friend class NavMeshBuilder;
};

}  // namespace sakanova::engine
