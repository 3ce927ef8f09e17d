#include "engine/nav/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <cmath>
#include <cstring>

#include "engine/log/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSurface.h"
#include "engine/scene/GameObject.h"

namespace sakanova::engine {

namespace {

constexpr unsigned short kWalkableFlag = 1;

// Recast's complaints go to the engine log.
class RecastContext : public rcContext {
  public:
    RecastContext() : rcContext(true) { enableTimer(false); }
    std::string lastError;

  protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_ERROR) {
            lastError.assign(msg, static_cast<size_t>(len));
            Log::Write("NavMesh: " + lastError);
        }
    }
};

template <class T, void (*Free)(T*)>
struct Owned {
    T* p = nullptr;
    ~Owned() {
        if (p) Free(p);
    }
};

int Cells(float world, float cell) {
    return static_cast<int>(std::ceil(world / cell - 1e-3f));
}

bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

}  // namespace

std::unique_ptr<NavMesh> NavMeshBuilder::Build(const NavGeometry& g, const NavMeshSettings& s,
                                               std::string* error) {
    if (g.empty()) {
        Fail(error, "no walkable floor to build a navmesh from");
        return nullptr;
    }
    if (!(s.cellSize > 0.01f) || !(s.cellHeight > 0.01f) || !(s.agentHeight > 0) || !(s.agentRadius >= 0)) {
        Fail(error, "navmesh settings need positive cell sizes and figure height");
        return nullptr;
    }
    RecastContext ctx;
    Vec3 bmin, bmax;
    g.Bounds(&bmin, &bmax);
    bmin.x -= s.cellSize;
    bmin.z -= s.cellSize;
    bmax.x += s.cellSize;
    bmax.z += s.cellSize;
    bmax.y += s.agentHeight;

    const int walkableHeight = Cells(s.agentHeight, s.cellHeight);
    const int walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    const int walkableRadius = Cells(s.agentRadius, s.cellSize);
    int width = 0, height = 0;
    rcCalcGridSize(&bmin.x, &bmax.x, s.cellSize, &width, &height);
    if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > 4000LL * 4000LL) {
        Fail(error, "the floor is too large for a navmesh at cell size " + std::to_string(s.cellSize));
        return nullptr;
    }

    Owned<rcHeightfield, rcFreeHeightField> solid{rcAllocHeightfield()};
    if (!solid.p ||
        !rcCreateHeightfield(&ctx, *solid.p, width, height, &bmin.x, &bmax.x, s.cellSize, s.cellHeight)) {
        Fail(error, "out of memory for the navmesh heightfield");
        return nullptr;
    }
    // Floors first: a floor rasterised after an obstacle would hand its walkable flag to the
    // obstacle's top.
    const float walkableCos = std::cos(s.agentMaxSlope * kDeg2Rad);
    const std::vector<float>& fv = g.floorVertices();
    const std::vector<int>& ft = g.floorTriangles();
    std::vector<unsigned char> areas(ft.size() / 3, RC_NULL_AREA);
    for (size_t t = 0; t < areas.size(); ++t) {
        const float* a = &fv[ft[t * 3] * 3];
        const float* b = &fv[ft[t * 3 + 1] * 3];
        const float* c = &fv[ft[t * 3 + 2] * 3];
        Vec3 n = glm::cross(Vec3(b[0] - a[0], b[1] - a[1], b[2] - a[2]),
                            Vec3(c[0] - a[0], c[1] - a[1], c[2] - a[2]));
        float len = glm::length(n);
        if (len > 1e-9f && std::fabs(n.y) / len >= walkableCos) areas[t] = RC_WALKABLE_AREA;
    }
    if (!rcRasterizeTriangles(&ctx, fv.data(), static_cast<int>(fv.size() / 3), ft.data(), areas.data(),
                              static_cast<int>(areas.size()), *solid.p, walkableClimb)) {
        Fail(error, "could not rasterise the floor: " + ctx.lastError);
        return nullptr;
    }
    const std::vector<float>& ov = g.obstacleVertices();
    const std::vector<int>& ot = g.obstacleTriangles();
    if (!ot.empty()) {
        std::vector<unsigned char> none(ot.size() / 3, RC_NULL_AREA);
        if (!rcRasterizeTriangles(&ctx, ov.data(), static_cast<int>(ov.size() / 3), ot.data(), none.data(),
                                  static_cast<int>(none.size()), *solid.p, walkableClimb)) {
            Fail(error, "could not rasterise the obstacles: " + ctx.lastError);
            return nullptr;
        }
    }
    rcFilterLowHangingWalkableObstacles(&ctx, walkableClimb, *solid.p);
    rcFilterLedgeSpans(&ctx, walkableHeight, walkableClimb, *solid.p);
    rcFilterWalkableLowHeightSpans(&ctx, walkableHeight, *solid.p);

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> chf{rcAllocCompactHeightfield()};
    if (!chf.p || !rcBuildCompactHeightfield(&ctx, walkableHeight, walkableClimb, *solid.p, *chf.p)) {
        Fail(error, "could not build the compact heightfield: " + ctx.lastError);
        return nullptr;
    }
    // Low obstacles would otherwise count as a step up; their footprint is never walkable.
    for (const NavGeometry::Obstacle& o : g.obstacles()) {
        std::vector<float> verts;
        for (const Vec2& p : o.footprint) verts.insert(verts.end(), {p.x, o.minY, p.y});
        rcMarkConvexPolyArea(&ctx, verts.data(), static_cast<int>(o.footprint.size()),
                             o.minY - s.agentMaxClimb, o.maxY + s.agentMaxClimb, RC_NULL_AREA, *chf.p);
    }
    if (!rcErodeWalkableArea(&ctx, walkableRadius, *chf.p) || !rcBuildDistanceField(&ctx, *chf.p) ||
        !rcBuildRegions(&ctx, *chf.p, 0, static_cast<int>(s.regionMinSize * s.regionMinSize),
                        static_cast<int>(s.regionMergeSize * s.regionMergeSize))) {
        Fail(error, "could not split the floor into regions: " + ctx.lastError);
        return nullptr;
    }
    Owned<rcContourSet, rcFreeContourSet> contours{rcAllocContourSet()};
    if (!contours.p || !rcBuildContours(&ctx, *chf.p, s.edgeMaxError,
                                        static_cast<int>(s.edgeMaxLength / s.cellSize), *contours.p)) {
        Fail(error, "could not trace the floor's outlines: " + ctx.lastError);
        return nullptr;
    }
    Owned<rcPolyMesh, rcFreePolyMesh> pmesh{rcAllocPolyMesh()};
    if (!pmesh.p || !rcBuildPolyMesh(&ctx, *contours.p, 6, *pmesh.p)) {
        Fail(error, "could not build the navmesh polygons: " + ctx.lastError);
        return nullptr;
    }
    if (pmesh.p->npolys == 0) {
        Fail(error,
             "nothing walkable is left once obstacles and the figures' radius are taken off the floor");
        return nullptr;
    }
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> dmesh{rcAllocPolyMeshDetail()};
    const float sampleDist = s.detailSampleDistance < 0.9f ? 0 : s.cellSize * s.detailSampleDistance;
    if (!dmesh.p || !rcBuildPolyMeshDetail(&ctx, *pmesh.p, *chf.p, sampleDist,
                                           s.cellHeight * s.detailSampleMaxError, *dmesh.p)) {
        Fail(error, "could not build the navmesh heights: " + ctx.lastError);
        return nullptr;
    }
    // Voxel tops sit one cell above the surface they come from; move the mesh down so a floor
    // at height 0 gives a navmesh at height 0.
    for (int i = 0; i < pmesh.p->nverts; ++i)
        if (pmesh.p->verts[i * 3 + 1] > 0) --pmesh.p->verts[i * 3 + 1];
    for (int i = 0; i < dmesh.p->nverts; ++i) dmesh.p->verts[i * 3 + 1] -= s.cellHeight;
    for (int i = 0; i < pmesh.p->npolys; ++i)
        pmesh.p->flags[i] = pmesh.p->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

    dtNavMeshCreateParams params;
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
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    std::memcpy(params.bmin, pmesh.p->bmin, sizeof(params.bmin));
    std::memcpy(params.bmax, pmesh.p->bmax, sizeof(params.bmax));
    params.cs = s.cellSize;
    params.ch = s.cellHeight;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        Fail(error, "Detour refused the navmesh data (too many polygons or vertices?)");
        return nullptr;
    }

    std::unique_ptr<NavMesh> mesh(new NavMesh());
    mesh->m_settings = s;
    mesh->m_mesh = dtAllocNavMesh();
    if (!mesh->m_mesh || dtStatusFailed(mesh->m_mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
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
    mesh->m_min = Vec3(pmesh.p->bmin[0], pmesh.p->bmin[1], pmesh.p->bmin[2]);
    mesh->m_max = Vec3(pmesh.p->bmax[0], pmesh.p->bmax[1], pmesh.p->bmax[2]);
    return mesh;
}

NavGeometry NavMeshBuilder::Gather(Transform* root) {
    NavGeometry g;
    if (!root) return g;
    GameObject* top = root->gameObject();
    for (NavSurface* f : top->GetComponentsInChildren<NavSurface>()) {
        if (!f->enabled()) continue;
        const Mat4& m = f->transform()->localToWorldMatrix();
        if (f->shape == NavSurfaceShape::Quad)
            g.AddFloorQuad(m, f->center, Vec2(f->size.x, f->size.z));
        else
            g.AddFloorBox(m, f->center, f->size);
    }
    for (NavObstacle* o : top->GetComponentsInChildren<NavObstacle>()) {
        if (!o->enabled()) continue;
        const Mat4& m = o->transform()->localToWorldMatrix();
        if (o->shape == NavObstacleShape::Cylinder)
            g.AddObstacleCylinder(m, o->center, o->radius, o->height);
        else
            g.AddObstacleBox(m, o->center, o->size);
    }
    return g;
}

}  // namespace sakanova::engine
