/*
 * Compares two sets of stage shapes and turns the difference into work on single navmesh tiles.
 * Change sorts the kept and the new shapes, queues the tiles under those found in only one set,
 * and keeps the new geometry. RebuildPending then drains that queue in batches, reusing each
 * tile's kept floor where it can, and swaps the results into the Detour mesh. Both share the
 * queue, the kept floors and the geometry, so Change has to come first.
 */
#include "engine/nav/NavTiles.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>

#include <algorithm>
#include <cfloat>
#include <vector>

#include "engine/log/Log.h"

namespace sakanova::engine {

namespace {

// A shape as numbers, so the kept and the new shapes can be sorted and compared.
struct ShapeKey {
    bool floor = false;
    std::vector<float> numbers;
    // Used only to look up tiles; neither comparison reads them.
    Vec2 min{0}, max{0};
    bool operator<(const ShapeKey& o) const {
        if (floor != o.floor) return floor < o.floor;
        return numbers < o.numbers;
    }
    bool operator==(const ShapeKey& o) const { return floor == o.floor && numbers == o.numbers; }
};

std::vector<ShapeKey> Keys(const NavGeometry& g) {
    std::vector<ShapeKey> keys;
    keys.reserve(g.floors().size() + g.obstacles().size());
    for (const NavGeometry::Floor& f : g.floors()) {
        ShapeKey k{true, {}, f.min, f.max};
        for (const Vec3& c : f.corners) k.numbers.insert(k.numbers.end(), {c.x, c.y, c.z});
        keys.push_back(std::move(k));
    }
    for (const NavGeometry::Obstacle& o : g.obstacles()) {
        ShapeKey k{false, {o.minY, o.maxY}, o.min, o.max};
        for (const Vec2& p : o.footprint) k.numbers.insert(k.numbers.end(), {p.x, p.y});
        keys.push_back(std::move(k));
    }
    // The set difference in Change needs both lists sorted by this same operator.
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace

NavTiles::NavTiles(const NavMeshSettings& settings, const NavHeightRange& heights)
    : m_builder(settings), m_heights(heights) {}

NavTiles::~NavTiles() = default;

NavHeightRange NavTiles::HeightsOf(const NavGeometry& g, const NavMeshSettings& s) {
    NavHeightRange h{FLT_MAX, -FLT_MAX};
    for (const NavGeometry::Floor& f : g.floors())
        for (const Vec3& c : f.corners) {
            h.min = std::min(h.min, c.y);
            h.max = std::max(h.max, c.y);
        }
    // With no floors, min and max would still be the inverted start values.
    if (g.floors().empty()) return {};
    h.max += s.agentHeight;
    return h;
}

bool NavTiles::Change(NavGeometry g, std::string* error) {
    // Kept floors were voxelised between m_heights, so a new range would not fit them; a geometry
    // without floors has no heights to compare.
    if (!g.floors().empty() && HeightsOf(g, m_builder.settings()) != m_heights) {
        if (error) *error = "the floor's heights changed";
        return false;
    }
    // A moved shape differs in its numbers, so its old and new keys both land in changed, and the
    // tiles it left are queued as well as those it reaches.
    std::vector<ShapeKey> before = Keys(m_geometry), after = Keys(g), changed;
    std::set_symmetric_difference(before.begin(), before.end(), after.begin(), after.end(),
                                  std::back_inserter(changed));
    // Work on a copy, so a failed return below leaves the real queue untouched.
    std::map<NavTileCoord, bool> queued = m_pending;
    for (const ShapeKey& k : changed) {
        std::vector<NavTileCoord> tiles;
        if (!m_builder.TilesOver(k.min, k.max, kMaxTiles, &tiles)) {
            if (error)
                *error = "the floor is too large for a navmesh of " + std::to_string(kMaxTiles) + " tiles";
            return false;
        }
        // Once true, the flag stays true: an obstacle over the same tile must not cancel a floor
        // rebuild still due.
        for (const NavTileCoord& c : tiles) queued[c] = queued[c] || k.floor;
    }
    // With 10 kept floors and 3 tiles queued for a floor, one of them already kept, this comes to
    // 12.
    size_t tiles = m_floors.size();
    for (const auto& [c, floor] : queued)
        if (floor && !m_floors.count(c)) ++tiles;
    if (tiles > static_cast<size_t>(m_capacity)) {
        if (error)
            *error = "the floor is too large for a navmesh of " + std::to_string(m_capacity) + " tiles";
        return false;
    }
    m_floorTiles = static_cast<int>(tiles);
    m_pending = std::move(queued);
    m_geometry = std::move(g);
    return true;
}

int NavTiles::RebuildPending(dtNavMesh* mesh, int maxTiles, std::string* error) {
    int rebuilt = 0;
    while (!m_pending.empty() && rebuilt < maxTiles) {
        auto next = m_pending.begin();
        const NavTileCoord c = next->first;
        const bool floorChanged = next->second;
        // Erasing invalidates next, hence the copies above; a tile that fails to build is not
        // retried until a later change queues it.
        m_pending.erase(next);
        ++rebuilt;
        auto it = m_floors.find(c);
        if (floorChanged || it == m_floors.end()) {
            std::unique_ptr<NavTileFloor> floor = m_builder.BuildFloor(c, m_geometry, m_heights, error);
            if (floor)
                it = m_floors.insert_or_assign(c, std::move(floor)).first;
            else {
                // The floor is gone, so a later obstacle change must not build on the old one.
                m_floors.erase(c);
                it = m_floors.end();
            }
        }
        NavTileData data;
        if (it != m_floors.end() && !m_builder.BuildTile(c, *it->second, m_geometry, &data, error))
            Log::Write("NavMesh: tile " + std::to_string(c.x) + ", " + std::to_string(c.z) + " not built");
        if (data.polygons > kMaxTilePolygons) {
            Log::Write("NavMesh: tile " + std::to_string(c.x) + ", " + std::to_string(c.z) + " has " +
                       std::to_string(data.polygons) + " polygons, more than a tile holds; left empty");
            dtFree(data.data);
            data = {};
        }
        const dtTileRef old = mesh->getTileRefAt(c.x, c.z, 0);
        // Empty before and empty now: the mesh is unchanged, so the revision stays.
        if (!old && !data.data) continue;
        // Detour refuses a tile at an occupied place, so the old one goes first.
        if (old) mesh->removeTile(old, nullptr, nullptr);
        // With DT_TILE_FREE_DATA the mesh owns the data once the tile is added; after a failure it
        // is still ours to free.
        if (data.data && dtStatusFailed(mesh->addTile(data.data, data.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(data.data);
            Log::Write("NavMesh: Detour refused tile " + std::to_string(c.x) + ", " + std::to_string(c.z));
        }
        ++m_revision;
    }
    return rebuilt;
}

}  // namespace sakanova::engine
