/*
 * Answers walking questions on a Detour navmesh and passes building and tile changes on to
 * NavMeshBuilder and NavTiles. Each position query first snaps its start to a polygon through
 * FindPoly, because Detour works from polygon references, and then lets the shared query object do
 * the search. Results that Detour leaves off the surface get their height from the last polygon
 * reached. A failed lookup comes back as a plain value (0, no point, an empty path, a hit or the
 * unmoved position).
 */
#include "engine/nav/NavMesh.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cfloat>
#include <cmath>

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavTiles.h"

namespace sakanova::engine {

namespace {
constexpr int kMaxPathPolys = 512;
constexpr int kMaxMoveVisited = 32;

float FlatDistance(const Vec3& a, const Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}
}  // namespace

float NavPath::Length() const {
    float len = 0;
    for (size_t i = 1; i < corners.size(); ++i) len += glm::length(corners[i] - corners[i - 1]);
    return len;
}

// The query holds a pointer to the mesh, so it goes first. Both calls accept null.
NavMesh::~NavMesh() {
    dtFreeNavMeshQuery(m_query);
    dtFreeNavMesh(m_mesh);
}

std::unique_ptr<NavMesh> NavMesh::Build(const NavGeometry& geometry, const NavMeshSettings& settings,
                                        std::string* error, int tilesNow) {
    return NavMeshBuilder::Build(geometry, settings, error, tilesNow);
}

std::unique_ptr<NavMesh> NavMesh::BuildFromScene(Transform* root, const NavMeshSettings& settings,
                                                 std::string* error) {
    return NavMeshBuilder::Build(NavMeshBuilder::Gather(root), settings, error, kAllTiles);
}

int NavMesh::TileCount() const {
    // The const pointer matters: dtNavMesh has a public getTile only for const access, and its
    // non-const overload is private.
    const dtNavMesh* m = m_mesh;
    int n = 0;
    for (int i = 0; i < m->getMaxTiles(); ++i) {
        const dtMeshTile* t = m->getTile(i);
        // Tile slots exist up to the mesh's maximum; one without a header holds no tile.
        if (t && t->header) ++n;
    }
    return n;
}

// True means the change was accepted, not that it is finished: tiles beyond maxTiles stay queued
// for RebuildPending. The bounds already follow the new shapes by then.
bool NavMesh::Update(const NavGeometry& geometry, int maxTiles, std::string* error) {
    if (!m_tiles->Change(geometry, error)) return false;
    geometry.Bounds(&m_min, &m_max);
    std::string why;
    m_lastRebuilt = m_tiles->RebuildPending(m_mesh, maxTiles, &why);
    return true;
}

int NavMesh::RebuildPending(int maxTiles) {
    std::string why;
    m_lastRebuilt = m_tiles->RebuildPending(m_mesh, maxTiles, &why);
    return m_lastRebuilt;
}

int NavMesh::PendingTiles() const {
    return m_tiles->pending();
}

uint64_t NavMesh::revision() const {
    return m_tiles->revision();
}

int NavMesh::PolygonCount() const {
    const dtNavMesh* m = m_mesh;
    int n = 0;
    for (int i = 0; i < m->getMaxTiles(); ++i) {
        const dtMeshTile* t = m->getTile(i);
        if (t && t->header) n += t->header->polyCount;
    }
    return n;
}

// Writes nearest only on success. A search that finds nothing still succeeds in Detour with a
// reference of 0, so both the status and the reference are tested.
unsigned int NavMesh::FindPoly(const Vec3& p, const Vec3& extents, Vec3* nearest) const {
    dtPolyRef ref = 0;
    float out[3] = {p.x, p.y, p.z};
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return 0;
    if (dtStatusFailed(m_query->findNearestPoly(&p.x, &extents.x, m_filter.get(), &ref, out)) || !ref)
        return 0;
    *nearest = Vec3(out[0], out[1], out[2]);
    return ref;
}

std::optional<Vec3> NavMesh::NearestPoint(const Vec3& p, const Vec3& extents) const {
    Vec3 n;
    if (!FindPoly(p, extents, &n)) return std::nullopt;
    return n;
}

// The search box is 0.01 wider than the tolerance so that points right at the limit are still
// found, and the flat distance then decides. With a tolerance of 0.01, a point 0.015 off the edge
// is found but refused.
bool NavMesh::IsWalkable(const Vec3& p, float tolerance) const {
    Vec3 n;
    if (!FindPoly(
            p, Vec3(tolerance + 0.01f, m_settings.agentMaxClimb + m_settings.cellHeight, tolerance + 0.01f),
            &n))
        return false;
    return FlatDistance(n, p) <= tolerance;
}

// The status is set last, so each early return gives None with no corners. Both ends are snapped
// to the floor first, so the corners run between the snapped points.
NavPath NavMesh::FindPath(const Vec3& from, const Vec3& to) const {
    NavPath path;
    Vec3 start, end;
    dtPolyRef startRef = FindPoly(from, DefaultSearchExtents(), &start);
    dtPolyRef endRef = FindPoly(to, DefaultSearchExtents(), &end);
    if (!startRef || !endRef) return path;
    dtPolyRef polys[kMaxPathPolys];
    int npolys = 0;
    if (dtStatusFailed(m_query->findPath(startRef, endRef, &start.x, &end.x, m_filter.get(), polys, &npolys,
                                         kMaxPathPolys)) ||
        npolys == 0)
        return path;
    // Detour returns the way to the polygon nearest the goal when it cannot get there, so only the
    // last polygon tells. A corridor cut off at kMaxPathPolys counts as Partial too.
    bool complete = polys[npolys - 1] == endRef;
    if (!complete) {
        // The end is on another island: walk to the closest point of the last polygon reached.
        float c[3];
        if (dtStatusSucceed(m_query->closestPointOnPoly(polys[npolys - 1], &end.x, c, nullptr)))
            end = Vec3(c[0], c[1], c[2]);
    }
    float straight[kMaxPathPolys * 3];
    int ncorners = 0;
    if (dtStatusFailed(m_query->findStraightPath(&start.x, &end.x, polys, npolys, straight, nullptr, nullptr,
                                                 &ncorners, kMaxPathPolys)))
        return path;
    for (int i = 0; i < ncorners; ++i)
        path.corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    path.status = complete ? NavPathStatus::Complete : NavPathStatus::Partial;
    return path;
}

NavRaycastHit NavMesh::Raycast(const Vec3& from, const Vec3& to) const {
    NavRaycastHit hit;
    Vec3 start;
    dtPolyRef startRef = FindPoly(from, DefaultSearchExtents(), &start);
    // A start away from the floor counts as blocked on the spot, with distance 0 and no normal.
    if (!startRef) {
        hit.hit = true;
        hit.position = from;
        return hit;
    }
    float t = 0;
    float normal[3] = {0, 0, 0};
    dtPolyRef polys[kMaxPathPolys];
    int npolys = 0;
    Vec3 end(to.x, start.y, to.z);
    if (dtStatusFailed(m_query->raycast(startRef, &start.x, &end.x, m_filter.get(), &t, normal, polys,
                                        &npolys, kMaxPathPolys))) {
        hit.hit = true;
        hit.position = start;
        return hit;
    }
    // Detour reports FLT_MAX when the ray reaches its end, otherwise the fraction walked. From x =
    // 0 to x = 10, a t of 0.4 stops at x = 4.
    if (t >= 1.0f || t == FLT_MAX) {
        hit.position = end;
    } else {
        hit.hit = true;
        hit.position = start + (end - start) * t;
        hit.normal = Vec3(normal[0], normal[1], normal[2]);
    }
    // The ray is flat, at the start's height, so the stopping point takes its height from the last
    // polygon crossed and keeps the start's height if that lookup fails.
    if (npolys > 0) {
        float h = 0;
        if (dtStatusSucceed(m_query->getPolyHeight(polys[npolys - 1], &hit.position.x, &h)))
            hit.position.y = h;
    }
    // Measured flat from the snapped start, not from the point passed in.
    hit.distance = FlatDistance(start, hit.position);
    return hit;
}

Vec3 NavMesh::MoveAlongSurface(const Vec3& from, const Vec3& displacement) const {
    Vec3 start;
    dtPolyRef startRef = FindPoly(from, DefaultSearchExtents(), &start);
    if (!startRef) return from;  // nowhere near the floor: stay rather than jump somewhere
    Vec3 end(start.x + displacement.x, start.y, start.z + displacement.z);
    float result[3];
    dtPolyRef visited[kMaxMoveVisited];
    int nvisited = 0;
    if (dtStatusFailed(m_query->moveAlongSurface(startRef, &start.x, &end.x, m_filter.get(), result, visited,
                                                 &nvisited, kMaxMoveVisited)) ||
        nvisited == 0)
        return start;
    // moveAlongSurface does not put its result at the floor's height, so that is read from the
    // last polygon visited, where the move ended.
    Vec3 out(result[0], result[1], result[2]);
    float h = 0;
    if (dtStatusSucceed(m_query->getPolyHeight(visited[nvisited - 1], result, &h))) out.y = h;
    return out;
}

}  // namespace sakanova::engine
