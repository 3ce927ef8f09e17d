#include "engine/nav/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavShapeRegistry.h"
#include "engine/nav/NavSurface.h"
#include "engine/nav/NavTiles.h"
#include "engine/scene/GameObject.h"

namespace sakanova::engine {

namespace {

constexpr unsigned short kWalkableFlag = 1;
// The fewest tiles a mesh is made for.
constexpr int kLeastTiles = 64;

bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

// Smallest power of two that reaches v, as an exponent: 1000 gives 10, 4096 gives 12, and 1 or
// less gives 0.
int Log2Ceil(int v) {
    int bits = 0;
    while ((1 << bits) < v) ++bits;
    return bits;
}

}  // namespace

std::unique_ptr<NavMesh> NavMeshBuilder::Build(const NavGeometry& g, const NavMeshSettings& s,
                                               std::string* error, int tilesNow) {
    if (g.empty()) {
        Fail(error, "no walkable floor to build a navmesh from");
        return nullptr;
    }
    if (!(s.cellSize > 0.01f) || !(s.cellHeight > 0.01f) || !(s.agentHeight > 0) || !(s.agentRadius >= 0) ||
        !(s.agentRadius < 10) || !(s.agentHeight < 100)) {
        Fail(error, "navmesh settings need positive cell sizes and figure height");
        return nullptr;
    }
    if (s.tileSize < 8 || s.tileSize > 256) {
        Fail(error, "navmesh tiles need 8 to 256 cells a side, not " + std::to_string(s.tileSize));
        return nullptr;
    }
    static_assert(NavMesh::kAllTiles >= NavTiles::kMaxTiles, "a whole build builds every tile");
    static_assert(NavTiles::kMaxTiles == 1 << 12 && NavTiles::kMaxTilePolygons == 1 << 10,
                  "polygon references keep 10 bits for the tiles' salt");
    std::unique_ptr<NavMesh> mesh(new NavMesh());
    mesh->m_settings = s;
    mesh->m_tiles = std::make_unique<NavTiles>(s, NavTiles::HeightsOf(g, s));
    std::string why;
    if (!mesh->m_tiles->Change(g, &why)) {
        Fail(error, why);
        return nullptr;
    }
    // Detour clears a slot for every tile the mesh may hold, and on a new stage that memory
    // is touched for the first time: 4096 slots cost 2-3 ms at load, for a floor of a few
    // dozen tiles. Room for four times the floor's tiles leaves floors switched on later
    // plenty; a floor that outgrows it builds the mesh anew.
    const int capacity =
        std::min(NavTiles::kMaxTiles, 1 << Log2Ceil(std::max(kLeastTiles, 4 * mesh->m_tiles->floorTiles())));
    mesh->m_tiles->SetCapacity(capacity);
    dtNavMeshParams params{};
    params.orig[0] = params.orig[1] = params.orig[2] = 0;
    params.tileWidth = params.tileHeight = mesh->m_tiles->builder().tileWorldSize();
    params.maxTiles = capacity;
    params.maxPolys = 1 << Log2Ceil(NavTiles::kMaxTilePolygons);
    mesh->m_mesh = dtAllocNavMesh();
    if (!mesh->m_mesh || dtStatusFailed(mesh->m_mesh->init(&params))) {
        Fail(error, "could not set up the Detour navmesh");
        return nullptr;
    }
    mesh->m_query = dtAllocNavMeshQuery();
    if (!mesh->m_query || dtStatusFailed(mesh->m_query->init(mesh->m_mesh, 4096))) {
        Fail(error, "could not set up navmesh queries");
        return nullptr;
    }
    mesh->m_filter = std::make_unique<dtQueryFilter>();
    mesh->m_filter->setIncludeFlags(kWalkableFlag);
    mesh->m_filter->setExcludeFlags(0);
    mesh->m_lastRebuilt = mesh->m_tiles->RebuildPending(mesh->m_mesh, std::max(tilesNow, 0), &why);
    // A mesh still building may have its floor in the tiles to come.
    if (mesh->PendingTiles() == 0 && mesh->PolygonCount() == 0) {
        Fail(error,
             why.empty()
                 ? "nothing walkable is left once obstacles and the figures' radius are taken off the floor"
                 : why);
        return nullptr;
    }
    g.Bounds(&mesh->m_min, &mesh->m_max);
    return mesh;
}

// A null root gives empty geometry, which Build refuses. Shapes arrive sorted by id, so their
// order does not depend on when each joined the registry.
NavGeometry NavMeshBuilder::Gather(Transform* root) {
    NavGeometry g;
    if (!root) return g;
    for (NavSurface* f : NavShapeRegistry<NavSurface>::Under(root)) {
        const Mat4& m = f->transform()->localToWorldMatrix();
        if (f->shape == NavSurfaceShape::Quad)
            g.AddFloorQuad(m, f->center, Vec2(f->size.x, f->size.z));
        else
            g.AddFloorBox(m, f->center, f->size);
    }
    for (NavObstacle* o : NavShapeRegistry<NavObstacle>::Under(root)) {
        const Mat4& m = o->transform()->localToWorldMatrix();
        if (o->shape == NavObstacleShape::Cylinder)
            g.AddObstacleCylinder(m, o->center, o->radius, o->height);
        else
            g.AddObstacleBox(m, o->center, o->size);
    }
    return g;
}

}  // namespace sakanova::engine
