#pragma once
// The tiles of a stage's navmesh and what they were built from. When the shapes change (an
// area opens: its furniture appears; an area closes), only the tiles whose build squares the
// added or removed shapes overlap are queued, and queued tiles are rebuilt a few at a time, so
// no frame pays for the whole floor. A tile is always built from the latest shapes.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavTileBuilder.h"

class dtNavMesh;

namespace sakanova::engine {

class NavTiles {
  public:
    // A Detour mesh holds at most this many tiles and this many polygons per tile.
    static constexpr int kMaxTiles = 4096;
    static constexpr int kMaxTilePolygons = 1024;

    NavTiles(const NavMeshSettings& settings, const NavHeightRange& heights);
    ~NavTiles();

    // The heights the floors of `g` are voxelised between.
    static NavHeightRange HeightsOf(const NavGeometry& g, const NavMeshSettings& settings);

    // Queues the tiles the difference between the kept shapes and `g` covers and keeps `g`.
    // False (nothing changed) when `g` needs other heights or more floor tiles than the mesh
    // holds: the mesh must then be built anew.
    bool Change(NavGeometry g, std::string* error);
    // How many tiles the Detour mesh is made for (kMaxTiles until it is set), and how many
    // tiles have floor once the queued ones are built.
    int capacity() const { return m_capacity; }
    void SetCapacity(int tiles) { m_capacity = tiles; }
    int floorTiles() const { return m_floorTiles; }
    // Rebuilds up to `maxTiles` queued tiles of `mesh`, in tile order; how many it rebuilt.
    int RebuildPending(dtNavMesh* mesh, int maxTiles, std::string* error);
    int pending() const { return static_cast<int>(m_pending.size()); }
    // Grows each time a tile of the mesh is replaced: polygon references into it may be stale.
    uint64_t revision() const { return m_revision; }
    const NavTileBuilder& builder() const { return m_builder; }
    const NavGeometry& geometry() const { return m_geometry; }

  private:
    NavTileBuilder m_builder;
    NavHeightRange m_heights;
    NavGeometry m_geometry;
    std::map<NavTileCoord, std::unique_ptr<NavTileFloor>> m_floors;
    std::map<NavTileCoord, bool> m_pending;  // true: its floor is rasterised again too
    uint64_t m_revision = 0;
    int m_capacity = kMaxTiles;
    int m_floorTiles = 0;
};

}  // namespace sakanova::engine
