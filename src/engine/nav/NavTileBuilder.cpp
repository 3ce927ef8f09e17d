/*
 * Builds one navmesh tile in two steps. BuildFloor rasterises the floors near the tile into a
 * compact heightfield and keeps a copy of its area marks; BuildTile restores those marks, blocks
 * the obstacles, erodes, and traces regions, outlines, polygons and heights into the data Detour
 * loads. The split lets one floor serve again when only obstacles change. Both steps work on
 * bounds padded by a border, and TilesOver uses the same padding to find the tiles a shape
 * affects.
 */
#include "engine/nav/NavTileBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/log/Log.h"
#include "engine/nav/NavGeometry.h"

namespace sakanova::engine {

namespace {

constexpr unsigned short kWalkableFlag = 1;
// Detour's own limit per polygon; dtCreateNavMeshData refuses more.
constexpr int kMaxPolyVerts = 6;

// Recast's complaints go to the engine log.
class RecastContext : public rcContext {
  public:
    RecastContext() : rcContext(true) { enableTimer(false); }
    // The latest error text, added to the message of the step that failed; warnings and progress
    // are dropped.
    std::string lastError;

  protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_ERROR) {
            lastError.assign(msg, static_cast<size_t>(len));
            Log::Write("NavMesh: " + lastError);
        }
    }
};

// Frees a Recast object on every way out of a function, early returns included; p stays null when
// the allocation failed.
template <class T, void (*Free)(T*)>
struct Owned {
    T* p = nullptr;
    ~Owned() {
        if (p) Free(p);
    }
};

// Rounds up, with a small allowance so float noise does not add a cell: 1.8 / 0.1 gives 18 even if
// it lands a hair above, and 0.35 / 0.1 gives 4.
int Cells(float world, float cell) {
    return static_cast<int>(std::ceil(world / cell - 1e-3f));
}

bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

// Boxes that only touch count as overlapping.
bool Overlaps(const Vec2& amin, const Vec2& amax, const Vec2& bmin, const Vec2& bmax) {
    return amin.x <= bmax.x && amax.x >= bmin.x && amin.y <= bmax.y && amax.y >= bmin.y;
}

// Rounds down below zero too, where a plain cast would go towards zero: -0.5 with a size of 3.2 is
// tile -1, not 0.
int FloorDiv(float v, float size) {
    return static_cast<int>(std::floor(v / size));
}

}  // namespace

NavTileFloor::NavTileFloor() = default;
NavTileFloor::~NavTileFloor() {
    if (heightfield) rcFreeCompactHeightfield(heightfield);
}

NavTileBuilder::NavTileBuilder(const NavMeshSettings& s) : m_settings(s) {
    // Height and radius round up and climb rounds down, so rounding errs on the strict side. The
    // defaults give 18 cells of height, 4 of climb, a radius of 4 and a border of 7.
    m_walkableHeight = Cells(s.agentHeight, s.cellHeight);
    m_walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    m_walkableRadius = Cells(s.agentRadius, s.cellSize);
    // Erosion starts at the edge of what is rasterised: the border keeps it off the tile.
    m_border = m_walkableRadius + 3;
}

void NavTileBuilder::TileBounds(const NavTileCoord& c, Vec2* min, Vec2* max) const {
    const float size = tileWorldSize();
    *min = Vec2(static_cast<float>(c.x) * size, static_cast<float>(c.z) * size);
    *max = *min + Vec2(size);
}

void NavTileBuilder::BuildBounds(const NavTileCoord& c, Vec2* min, Vec2* max) const {
    TileBounds(c, min, max);
    const float pad = static_cast<float>(m_border) * m_settings.cellSize;
    *min -= Vec2(pad);
    *max += Vec2(pad);
}

// The box's y is world z. Returns false with an empty list when the box is out of range or its
// tiles would number more than `most`.
bool NavTileBuilder::TilesOver(const Vec2& min, const Vec2& max, int most,
                               std::vector<NavTileCoord>* out) const {
    out->clear();
    const float size = tileWorldSize();
    const float pad = static_cast<float>(m_border) * m_settings.cellSize;
    const float lo = -1e6f, hi = 1e6f;  // keeps the tile numbers of a hostile shape within int
    // Negated so that NaN corners are refused as well.
    if (!(min.x >= lo && min.y >= lo && max.x <= hi && max.y <= hi)) return false;
    const int x0 = FloorDiv(min.x - pad, size), x1 = FloorDiv(max.x + pad, size);
    const int z0 = FloorDiv(min.y - pad, size), z1 = FloorDiv(max.y + pad, size);
    // Multiplied as long long, since two large counts can pass the range of int.
    if (static_cast<long long>(x1 - x0 + 1) * (z1 - z0 + 1) > most) return false;
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) {
            Vec2 bmin, bmax;
            BuildBounds({x, z}, &bmin, &bmax);
            // The same test BuildFloor and BuildTile use to pick shapes, so the list agrees with
            // what they take in.
            if (Overlaps(min, max, bmin, bmax)) out->push_back({x, z});
        }
    return true;
}

// Null with `error` untouched means the tile has no walkable floor; null with a reason means a
// step failed. Obstacles play no part here, which is what makes the result reusable.
std::unique_ptr<NavTileFloor> NavTileBuilder::BuildFloor(const NavTileCoord& c, const NavGeometry& g,
                                                         const NavHeightRange& heights,
                                                         std::string* error) const {
    const NavMeshSettings& s = m_settings;
    Vec2 min2, max2;
    BuildBounds(c, &min2, &max2);
    std::vector<const NavGeometry::Floor*> floors;
    for (const NavGeometry::Floor& f : g.floors())
        if (Overlaps(f.min, f.max, min2, max2)) floors.push_back(&f);
    if (floors.empty()) return nullptr;

    RecastContext ctx;
    // Covers the padded bounds: 32 + 2 × 7 = 46 cells a side with the defaults.
    const int size = s.tileSize + 2 * m_border;
    const float bmin[3] = {min2.x, heights.min, min2.y};
    const float bmax[3] = {max2.x, heights.max, max2.y};
    Owned<rcHeightfield, rcFreeHeightField> solid{rcAllocHeightfield()};
    if (!solid.p || !rcCreateHeightfield(&ctx, *solid.p, size, size, bmin, bmax, s.cellSize, s.cellHeight)) {
        Fail(error, "out of memory for the navmesh heightfield");
        return nullptr;
    }
    const float walkableCos = std::cos(s.agentMaxSlope * kDeg2Rad);
    for (const NavGeometry::Floor* f : floors) {
        const Vec3* p = f->corners.data();
        static const int kTriangles[2][3] = {{0, 1, 2}, {0, 2, 3}};
        for (const int(&t)[3] : kTriangles) {
            const Vec3 &a = p[t[0]], &b = p[t[1]], &d = p[t[2]];
            Vec3 n = glm::cross(b - a, d - a);
            float len = glm::length(n);
            // Compares the cosine of the triangle's tilt with the limit, about 0.707 for 45
            // degrees. Taking fabs lets either winding count as floor, and a triangle with no area
            // becomes unwalkable instead of dividing by zero.
            unsigned char area =
                len > 1e-9f && std::fabs(n.y) / len >= walkableCos ? RC_WALKABLE_AREA : RC_NULL_AREA;
            if (!rcRasterizeTriangle(&ctx, &a.x, &b.x, &d.x, area, *solid.p, m_walkableClimb)) {
                Fail(error, "could not rasterise the floor: " + ctx.lastError);
                return nullptr;
            }
        }
    }
    // The order matters: this pass can make spans walkable again, so the ledge and headroom passes
    // must come after it to have the last word.
    rcFilterLowHangingWalkableObstacles(&ctx, m_walkableClimb, *solid.p);
    rcFilterLedgeSpans(&ctx, m_walkableHeight, m_walkableClimb, *solid.p);
    rcFilterWalkableLowHeightSpans(&ctx, m_walkableHeight, *solid.p);

    auto floor = std::make_unique<NavTileFloor>();
    floor->heightfield = rcAllocCompactHeightfield();
    if (!floor->heightfield ||
        !rcBuildCompactHeightfield(&ctx, m_walkableHeight, m_walkableClimb, *solid.p, *floor->heightfield)) {
        Fail(error, "could not build the compact heightfield: " + ctx.lastError);
        return nullptr;
    }
    // Compact spans exist only for walkable ground, so none means an empty tile, not a failure.
    if (floor->heightfield->spanCount == 0) return nullptr;
    const rcCompactHeightfield& chf = *floor->heightfield;
    // BuildTile overwrites the heightfield's own marks, so the clean ones are kept apart.
    floor->areas.assign(chf.areas, chf.areas + chf.spanCount);
    return floor;
}

// `floor` must come from BuildFloor for the same tile. Its heightfield is changed in place, so two
// calls cannot share one floor at the same time. Returns true with `out` empty when nothing
// walkable is left.
bool NavTileBuilder::BuildTile(const NavTileCoord& c, NavTileFloor& floor, const NavGeometry& g,
                               NavTileData* out, std::string* error) const {
    const NavMeshSettings& s = m_settings;
    *out = NavTileData{};
    RecastContext ctx;
    rcCompactHeightfield& chf = *floor.heightfield;
    // Undoes the blocking and erosion of an earlier call; without this an obstacle since removed
    // would still block its cells.
    std::memcpy(chf.areas, floor.areas.data(), floor.areas.size());

    // Every obstacle's footprint is blocked however low it is, and so is the floor under one
    // that hangs lower than a figure's height: the cells whose centres it covers.
    Vec2 min2, max2;
    BuildBounds(c, &min2, &max2);
    std::vector<float> verts;
    for (const NavGeometry::Obstacle& o : g.obstacles()) {
        if (!Overlaps(o.min, o.max, min2, max2)) continue;
        verts.clear();
        for (const Vec2& p : o.footprint) verts.insert(verts.end(), {p.x, o.minY, p.y});
        // Blocks floor from agentHeight below the obstacle's bottom to agentMaxClimb above its
        // top. For figures 1.8 tall, a shelf with its bottom at 1.5 reaches down to -0.3 and
        // blocks a floor at 0; one at 2.5 reaches only 0.7 and leaves it open.
        rcMarkConvexPolyArea(&ctx, verts.data(), static_cast<int>(o.footprint.size()), o.minY - s.agentHeight,
                             o.maxY + s.agentMaxClimb, RC_NULL_AREA, chf);
    }
    // regionMinSize is a width and Recast wants an area, so 4 becomes 16 cells. Passing m_border
    // keeps the padding out of the regions, so polygons end at the tile's edge. Layer regions need
    // no distance field built first.
    if (!rcErodeWalkableArea(&ctx, m_walkableRadius, chf) ||
        !rcBuildLayerRegions(&ctx, chf, m_border, static_cast<int>(s.regionMinSize * s.regionMinSize))) {
        return Fail(error, "could not split the floor into regions: " + ctx.lastError);
    }
    Owned<rcContourSet, rcFreeContourSet> contours{rcAllocContourSet()};
    // The edge length goes from world units to cells: 12 units at 0.1 make 120.
    if (!contours.p || !rcBuildContours(&ctx, chf, s.edgeMaxError,
                                        static_cast<int>(s.edgeMaxLength / s.cellSize), *contours.p))
        return Fail(error, "could not trace the floor's outlines: " + ctx.lastError);
    if (contours.p->nconts == 0) return true;
    Owned<rcPolyMesh, rcFreePolyMesh> pmesh{rcAllocPolyMesh()};
    if (!pmesh.p || !rcBuildPolyMesh(&ctx, *contours.p, kMaxPolyVerts, *pmesh.p))
        return Fail(error, "could not build the navmesh polygons: " + ctx.lastError);
    if (pmesh.p->npolys == 0) return true;
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> dmesh{rcAllocPolyMeshDetail()};
    // A distance of 0 turns off height sampling inside polygons; the default of 6 cells becomes
    // 0.6 units.
    const float sampleDist = s.detailSampleDistance < 0.9f ? 0 : s.cellSize * s.detailSampleDistance;
    if (!dmesh.p || !rcBuildPolyMeshDetail(&ctx, *pmesh.p, chf, sampleDist,
                                           s.cellHeight * s.detailSampleMaxError, *dmesh.p))
        return Fail(error, "could not build the navmesh heights: " + ctx.lastError);
    // Voxel tops sit one cell above the surface they come from; move the mesh down so a floor
    // at height 0 gives a navmesh at height 0.
    for (int i = 0; i < pmesh.p->nverts; ++i)
        if (pmesh.p->verts[i * 3 + 1] > 0) --pmesh.p->verts[i * 3 + 1];
    // Detail vertices are in world units, so one cell is cellHeight here, against 1 in the polygon
    // mesh above.
    for (int i = 0; i < dmesh.p->nverts; ++i) dmesh.p->verts[i * 3 + 1] -= s.cellHeight;
    // Recast leaves the flags to its caller, and a polygon with none is passed over by the filter
    // NavMeshBuilder::Build sets up.
    for (int i = 0; i < pmesh.p->npolys; ++i)
        pmesh.p->flags[i] = pmesh.p->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

    dtNavMeshCreateParams params;
    // Leaves the fields not set below at zero, among them the off-mesh links, so a tile has none.
    std::memset(&params, 0, sizeof(params));
    params.verts = pmesh.p->verts;
    params.vertCount = pmesh.p->nverts;
    params.polys = pmesh.p->polys;
    params.polyAreas = pmesh.p->areas;
    params.polyFlags = pmesh.p->flags;
    params.polyCount = pmesh.p->npolys;
    params.nvp = pmesh.p->nvp;
    params.detailMeshes = dmesh.p->meshes;
    params.detailVerts = dmesh.p->verts;
    params.detailVertsCount = dmesh.p->nverts;
    params.detailTris = dmesh.p->tris;
    params.detailTriCount = dmesh.p->ntris;
    // Detour takes these three in world units, unlike the cell counts given to Recast.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    params.tileX = c.x;
    // Detour's tile y runs along world z.
    params.tileY = c.z;
    params.tileLayer = 0;
    // Recast has already taken the border off these bounds, so they are the tile's own and not the
    // padded ones from BuildBounds.
    std::memcpy(params.bmin, pmesh.p->bmin, sizeof(params.bmin));
    std::memcpy(params.bmax, pmesh.p->bmax, sizeof(params.bmax));
    params.cs = s.cellSize;
    params.ch = s.cellHeight;
    params.buildBvTree = true;
    // Detour allocates the block with dtAlloc, so it has to be released with dtFree or by a mesh
    // that owns its tile data.
    if (!dtCreateNavMeshData(&params, &out->data, &out->size))
        return Fail(error, "Detour refused a navmesh tile (too many polygons or vertices?)");
    out->polygons = pmesh.p->npolys;
    return true;
}

}  // namespace sakanova::engine
