#include "engine/nav/NavWorld.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace sakanova::engine {

SAKANOVA_REGISTER_COMPONENT(NavWorld)

NavWorld::NavWorld() : m_crowd(std::make_unique<NavCrowd>()) {}

NavWorld::~NavWorld() = default;

void NavWorld::Reflect(FieldTable<NavWorld>& t) {
    t.Field("buildOnStart", &NavWorld::buildOnStart);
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
    for (NavWorld* w : scene->FindObjectsOfType<NavWorld>())
        if (w->isActiveAndEnabled()) return w;
    return nullptr;
}

bool NavWorld::Build(Transform* root, std::string* error) {
    std::string why;
    std::unique_ptr<NavMesh> mesh = NavMesh::BuildFromScene(root ? root : transform(), settings, &why);
    if (!mesh) {
        Log::Write("NavWorld " + gameObject()->name() + ": navmesh not built: " + why);
        if (error) *error = why;
        return false;
    }
    SetMesh(std::move(mesh));
    return true;
}

void NavWorld::SetMesh(std::unique_ptr<NavMesh> mesh) {
    m_crowd->SetMesh(mesh.get());
    m_mesh = std::move(mesh);
}

void NavWorld::OnEnable() {
    for (NavAgent* a : scene()->FindObjectsOfType<NavAgent>())
        if (a->isActiveAndEnabled()) m_crowd->Add(a);
}

void NavWorld::OnDisable() {
    m_crowd->RemoveAll();
}

void NavWorld::Start() {
    if (buildOnStart && !m_mesh) Build();
}

void NavWorld::Update() {
    Engine* e = Engine::Current();
    m_crowd->Step(e ? e->time().deltaTime : 0.0f);
}

}  // namespace sakanova::engine
