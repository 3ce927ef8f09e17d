#pragma once
// Builds one tile of a stage's navmesh with Recast. A tile's floor (rasterised, filtered and
// packed into a compact heightfield) is kept between builds, because it is most of the work
// and an area that opens usually only brings furniture: a tile is then rebuilt from its kept
// floor with every obstacle's footprint marked on it, eroded by the figures' radius and cut
// into polygons. A tile is built from what lies within its border (the radius and three cells
// round it), so it comes out the same whichever tiles round it were built first or again.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/nav/NavMeshSettings.h"

struct rcCompactHeightfield;

namespace sakanova::engine {

class NavGeometry;

struct NavTileCoord {
    int x = 0, z = 0;
    auto operator<=>(const NavTileCoord&) const = default;
};

// The heights a stage's tiles are voxelised between: from its lowest floor to its highest
// floor plus a figure's height. Every tile shares them, so tiles meet at the same heights.
struct NavHeightRange {
    float min = 0, max = 0;
    bool operator==(const NavHeightRange&) const = default;
};

// A tile's floor before obstacles are marked on it.
class NavTileFloor {
  public:
    NavTileFloor();
    ~NavTileFloor();
    NavTileFloor(const NavTileFloor&) = delete;
    NavTileFloor& operator=(const NavTileFloor&) = delete;

    rcCompactHeightfield* heightfield = nullptr;
    std::vector<unsigned char> areas;  // the walkable floor as rasterised, restored before each build
};

// Detour tile data (owned by the caller, freed with dtFree) or none when nothing is walkable.
struct NavTileData {
    unsigned char* data = nullptr;
    int size = 0;
    int polygons = 0;
};

class NavTileBuilder {
  public:
    explicit NavTileBuilder(const NavMeshSettings& settings);

    const NavMeshSettings& settings() const { return m_settings; }
    int borderCells() const { return m_border; }
    float tileWorldSize() const { return static_cast<float>(m_settings.tileSize) * m_settings.cellSize; }
    // The tile's own square on the floor plane and the square it is built from (border included).
    void TileBounds(const NavTileCoord& c, Vec2* min, Vec2* max) const;
    void BuildBounds(const NavTileCoord& c, Vec2* min, Vec2* max) const;
    // Tiles whose build square overlaps the rectangle; false when there would be more than `most`.
    bool TilesOver(const Vec2& min, const Vec2& max, int most, std::vector<NavTileCoord>* out) const;

    // Rasterises the floors within the tile's build square; nullptr when it holds no floor.
    std::unique_ptr<NavTileFloor> BuildFloor(const NavTileCoord& c, const NavGeometry& g,
                                             const NavHeightRange& heights, std::string* error) const;
    // The tile's polygons: the kept floor with the obstacles marked, eroded and traced.
    bool BuildTile(const NavTileCoord& c, NavTileFloor& floor, const NavGeometry& g, NavTileData* out,
                   std::string* error) const;

  private:
    NavMeshSettings m_settings;
    int m_border = 0;
    int m_walkableHeight = 0, m_walkableClimb = 0, m_walkableRadius = 0;
};

}  // namespace sakanova::engine
