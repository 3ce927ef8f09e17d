#include "engine/scene/Scene.h"

#include <algorithm>

namespace sakanova::engine {

Scene::~Scene() { DestroyAll(); }

GameObject* Scene::CreateObject(const std::string& name, Transform* parent) {
    uint64_t id = m_nextId++;
    auto obj = std::make_unique<GameObject>(this, id, name);
    GameObject* raw = obj.get();
    m_objects.emplace(id, std::move(obj));
    m_roots.push_back(raw);
    if (parent) raw->transform()->SetParent(parent, false);
    return raw;
}

void Scene::Register(Component* c) {
    c->m_id = m_nextId++;
    m_components.emplace(c->m_id, c);
    m_ordered.push_back(c);
}

void Scene::Activate(Component* c) {
    if (c->m_destroyed) return;
    if (!c->m_awoken) {
        c->m_awoken = true;
        c->Awake();
    }
    if (c->m_enabled && !c->m_enabledCalled && c->gameObject()->activeInHierarchy()) {
        c->m_enabledCalled = true;
        c->OnEnable();
    }
}

void Scene::Deactivate(Component* c) {
    if (c->m_enabledCalled) {
        c->m_enabledCalled = false;
        c->OnDisable();
    }
}

GameObject* Scene::Find(uint64_t id) const {
    auto it = m_objects.find(id);
    return it == m_objects.end() ? nullptr : it->second.get();
}

Component* Scene::FindComponent(uint64_t id) const {
    auto it = m_components.find(id);
    return (it == m_components.end() || it->second->m_destroyed) ? nullptr : it->second;
}

GameObject* Scene::FindByName(const std::string& name) const {
    for (GameObject* r : m_roots)
        if (!r->destroyed() && r->name() == name) return r;
    for (GameObject* r : m_roots)
        if (GameObject* g = r->FindChild(name)) return g;
    return nullptr;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    for (GameObject* r : m_roots)
        if (!r->destroyed()) out.push_back(r);
    return out;
}

void Scene::MarkDestroyed(GameObject* obj) {
    if (obj->m_destroyed) return;
    for (Transform* c : obj->transform()->children()) MarkDestroyed(c->gameObject());
    bool active = obj->activeInHierarchy();
    for (auto& c : obj->m_components) {
        if (active) Deactivate(c.get());
        if (c->m_awoken) c->OnDestroy();
        c->m_destroyed = true;
    }
    obj->m_destroyed = true;
}

void Scene::Destroy(GameObject* obj) {
    if (!obj || obj->m_destroyed) return;
    MarkDestroyed(obj);
    m_pendingDestroy.push_back(obj);
}

void Scene::DestroyImmediate(GameObject* obj) {
    if (!obj) return;
    MarkDestroyed(obj);
    Remove(obj);
}

void Scene::Remove(GameObject* obj) {
    if (!Find(obj->id())) return;
    for (Transform* c : std::vector<Transform*>(obj->transform()->children())) Remove(c->gameObject());
    for (auto& c : obj->m_components) {
        m_components.erase(c->m_id);
        auto it = std::find(m_ordered.begin(), m_ordered.end(), c.get());
        if (it != m_ordered.end()) {
            *it = nullptr;
            m_orderedHasHoles = true;
        }
    }
    m_roots.erase(std::remove(m_roots.begin(), m_roots.end(), obj), m_roots.end());
    obj->transform()->SetParent(nullptr, false);
    m_roots.erase(std::remove(m_roots.begin(), m_roots.end(), obj), m_roots.end());
    m_objects.erase(obj->id());
}

void Scene::DestroyAll() {
    for (GameObject* r : RootObjects()) MarkDestroyed(r);
    for (GameObject* r : std::vector<GameObject*>(m_roots)) Remove(r);
    m_pendingDestroy.clear();
    m_ordered.clear();
    m_orderedHasHoles = false;
}

void Scene::RunStart() {
    for (size_t i = 0, n = m_ordered.size(); i < n; ++i) {
        Component* c = m_ordered[i];
        if (c && !c->m_started && c->isActiveAndEnabled()) {
            c->m_started = true;
            c->Start();
        }
    }
}

void Scene::RunFixedUpdate() {
    for (size_t i = 0, n = m_ordered.size(); i < n; ++i) {
        Component* c = m_ordered[i];
        if (c && c->m_started && c->isActiveAndEnabled()) c->FixedUpdate();
    }
}

void Scene::RunUpdate() {
    // Components added during the loop wait for the next frame, after their Start.
    for (size_t i = 0, n = m_ordered.size(); i < n; ++i) {
        Component* c = m_ordered[i];
        if (c && c->m_started && c->isActiveAndEnabled()) c->Update();
    }
}

void Scene::RunLateUpdate() {
    for (size_t i = 0, n = m_ordered.size(); i < n; ++i) {
        Component* c = m_ordered[i];
        if (c && c->m_started && c->isActiveAndEnabled()) c->LateUpdate();
    }
}

void Scene::EndOfFrame() {
    while (!m_pendingDestroy.empty()) {
        auto pending = std::move(m_pendingDestroy);
        m_pendingDestroy.clear();
        for (GameObject* g : pending) Remove(g);
    }
    if (m_orderedHasHoles) {
        m_ordered.erase(std::remove(m_ordered.begin(), m_ordered.end(), nullptr), m_ordered.end());
        m_orderedHasHoles = false;
    }
}

}  // namespace sakanova::engine
