/*
 * Owns a navmesh and the crowd on it, and decides when tiles are built and when figures may walk.
 * Build patches the present mesh where it can and otherwise makes a new one; BuildOverFrames
 * starts a new mesh and, while tiles are pending, holds the crowd until Update has built the last.
 * Both pass a new mesh through SetMesh, which also ends any loading under way. Enabled worlds
 * stand in one list shared by all scenes, which Find searches.
 */
#include "engine/nav/NavWorld.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/time/FrameWork.h"

namespace sakanova::engine {

SAKANOVA_REGISTER_COMPONENT(NavWorld)

namespace {
// The switched-on navigation worlds of every scene, in creation order. Agents and the boss's
// mover ask for theirs often (the mover every frame); scanning the scene's components for it
// made every frame cost more with every figure added.
std::vector<NavWorld*>& Enabled() {
    static std::vector<NavWorld*> worlds;
    return worlds;
}

void Forget(NavWorld* w) {
    std::erase(Enabled(), w);
}
}  // namespace

NavWorld::NavWorld() : m_crowd(std::make_unique<NavCrowd>()) {}

// A silent teardown runs no OnDisable: the list must not keep a world that is gone.
NavWorld::~NavWorld() {
    Forget(this);
}

void NavWorld::Reflect(FieldTable<NavWorld>& t) {
    t.Field("buildOnStart", &NavWorld::buildOnStart);
    t.Field("tilesPerFrame", &NavWorld::tilesPerFrame);
    t.Field("loadTilesPerFrame", &NavWorld::loadTilesPerFrame);
    t.Struct("settings", &NavWorld::settings, [](FieldTable<NavMeshSettings>& s) {
        s.Field("cellSize", &NavMeshSettings::cellSize);
        s.Field("cellHeight", &NavMeshSettings::cellHeight);
        s.Field("agentRadius", &NavMeshSettings::agentRadius);
        s.Field("agentHeight", &NavMeshSettings::agentHeight);
        s.Field("agentMaxClimb", &NavMeshSettings::agentMaxClimb);
        s.Field("agentMaxSlope", &NavMeshSettings::agentMaxSlope);
    });
}

NavWorld* NavWorld::Find(const Scene* scene) {
    if (!scene) return nullptr;
    // The list is sorted by id, so of two worlds in a scene the one with the lower id wins,
    // whichever was switched on last.
    for (NavWorld* w : Enabled())
        if (w->scene() == scene && w->isActiveAndEnabled()) return w;
    return nullptr;
}

bool NavWorld::Build(Transform* root, std::string* error) {
    std::string why;
    NavGeometry geometry;
    {
        ScopedFrameWork work("navmesh tiles");
        geometry = NavMeshBuilder::Gather(root ? root : transform());
        // A false from Update is no failure yet: it falls through to the whole build. Returning
        // here leaves m_loading alone, so a crowd held for a loading mesh stays held until its
        // pending tiles are done.
        if (m_mesh && m_mesh->settings() == settings && !geometry.empty() &&
            m_mesh->Update(geometry, std::max(tilesPerFrame, 1), &why))
            return true;
    }
    ScopedFrameWork work("navmesh whole");
    std::unique_ptr<NavMesh> mesh = NavMesh::Build(geometry, settings, &why);
    if (!mesh) {
        Log::Write("NavWorld " + gameObject()->name() + ": navmesh not built: " + why);
        if (error) *error = why;
        return false;
    }
    SetMesh(std::move(mesh));
    return true;
}

bool NavWorld::BuildOverFrames(Transform* root, std::string* error) {
    std::string why;
    ScopedFrameWork work("navmesh load tiles");
    std::unique_ptr<NavMesh> mesh =
        NavMesh::Build(NavMeshBuilder::Gather(root ? root : transform()), settings, &why, 0);
    if (!mesh) {
        Log::Write("NavWorld " + gameObject()->name() + ": navmesh not built: " + why);
        if (error) *error = why;
        return false;
    }
    SetMesh(std::move(mesh));
    // With nothing pending there is nothing to wait for, and the crowd already has the mesh from
    // SetMesh.
    if (m_mesh->PendingTiles() == 0) return true;
    // SetMesh has just cleared the flag, released the crowd and given it the mesh, so these lines
    // must come after it to take that back.
    m_loading = true;
    m_crowd->SetMesh(nullptr);
    m_crowd->Hold(true);
    return true;
}

void NavWorld::FinishLoading() {
    m_loading = false;
    // Can only be judged once the last tile is in. It is logged, not refused: the crowd still gets
    // the empty mesh.
    if (m_mesh->PolygonCount() == 0)
        Log::Write("NavWorld " + gameObject()->name() +
                   ": navmesh has no floor: nothing walkable is left once obstacles and the figures' radius "
                   "are taken off it");
    m_crowd->Hold(false);
    m_crowd->SetMesh(m_mesh.get());
}

void NavWorld::SetMesh(std::unique_ptr<NavMesh> mesh) {
    m_loading = false;
    m_crowd->Hold(false);
    // The crowd gets the new pointer before the assignment below destroys the old mesh, so it is
    // not left pointing at a freed one.
    m_crowd->SetMesh(mesh.get());
    m_mesh = std::move(mesh);
}

void NavWorld::OnEnable() {
    auto& worlds = Enabled();
    // Placed by id and only once, so a world switched off and on again returns to its old place
    // instead of the end.
    if (std::find(worlds.begin(), worlds.end(), this) == worlds.end())
        worlds.insert(
            std::upper_bound(worlds.begin(), worlds.end(), this,
                             [](const NavWorld* a, const NavWorld* b) { return a->id() < b->id(); }),
            this);
    // OnDisable empties the crowd, so agents that are already switched on have to be collected
    // again.
    for (NavAgent* a : scene()->FindObjectsOfType<NavAgent>())
        if (a->isActiveAndEnabled()) m_crowd->Add(a);
}

void NavWorld::OnDisable() {
    Forget(this);
    m_crowd->RemoveAll();
}

void NavWorld::Start() {
    if (buildOnStart && !m_mesh) Build();
}

void NavWorld::Update() {
    if (m_loading) {
        ScopedFrameWork work("navmesh load tiles");
        // At least one tile a frame, or a setting of 0 would keep the figures waiting for good.
        m_mesh->RebuildPending(std::max(loadTilesPerFrame, 1));
        if (m_mesh->PendingTiles() == 0) FinishLoading();
    } else if (m_mesh && m_mesh->PendingTiles() > 0) {
        ScopedFrameWork work("navmesh tiles");
        m_mesh->RebuildPending(std::max(tilesPerFrame, 1));
    }
    Engine* e = Engine::Current();
    // Stepped after the tiles, so figures move on the mesh as this frame leaves it; without an
    // engine no time passes.
    m_crowd->Step(e ? e->time().deltaTime : 0.0f);
}

}  // namespace sakanova::engine
