#include "engine/scene/Scene.h"

#include <algorithm>

namespace sakanova::engine {

Scene::~Scene() {
    DestroyAll();
}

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
    c->m_hooks = c->FrameHooks();
    m_components.emplace(c->m_id, c);
    c->m_orderedIndex = m_ordered.size();
    m_ordered.push_back(c);
}

namespace {
bool ById(const Component* a, const Component* b) {
    return a->id() < b->id();
}
}  // namespace

void Scene::BecameActive(Component* c) {
    if (!c->m_started) m_toStart.insert(c->id());
    if (!c->m_hooks || c->m_ticking) return;
    c->m_ticking = true;
    auto at = std::lower_bound(m_ticking.begin(), m_ticking.end(), c, ById);
    size_t pos = static_cast<size_t>(at - m_ticking.begin());
    m_ticking.insert(at, c);
    // Inserted before the one being visited: the cursor moves with it.
    if (m_inPhase && pos <= m_cursor) ++m_cursor;
}

void Scene::BecameInactive(Component* c) {
    if (!c->m_ticking) return;
    c->m_ticking = false;
    auto at = std::lower_bound(m_ticking.begin(), m_ticking.end(), c, ById);
    if (at == m_ticking.end() || *at != c) return;
    size_t pos = static_cast<size_t>(at - m_ticking.begin());
    m_ticking.erase(at);
    // Removed at or before the one being visited: the next one is now one place earlier.
    if (m_inPhase && pos <= m_cursor) --m_cursor;
}

size_t Scene::TickingCount() const {
    return m_ticking.size();
}

void Scene::Activate(Component* c) {
    if (c->m_destroyed) return;
    if (!c->m_awoken) {
        c->m_awoken = true;
        c->Awake();
    }
    if (c->m_enabled && !c->m_enabledCalled && c->gameObject()->activeInHierarchy()) {
        c->m_enabledCalled = true;
        BecameActive(c);
        c->OnEnable();
    }
}

void Scene::Deactivate(Component* c) {
    if (c->m_enabledCalled) {
        c->m_enabledCalled = false;
        BecameInactive(c);
        c->OnDisable();
    }
}

GameObject* Scene::Find(uint64_t id) const {
    auto it = m_objects.find(id);
    return it == m_objects.end() ? nullptr : it->second.get();
}

Component* Scene::FindComponent(uint64_t id) const {
    auto it = m_components.find(id);
    if (it == m_components.end() || it->second->m_destroyed) return nullptr;
    // Gone for handles as soon as its object's destruction is asked for, like the object.
    return it->second->gameObject()->destroyed() ? nullptr : it->second;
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
    obj->m_destroyed = true;
    m_pendingDestroy.push_back(obj->id());
    // Children are listed too, so one moved away from its parent before the end of the frame
    // still goes.
    for (Transform* c : obj->transform()->children())
        if (!c->gameObject()->m_destroyed) MarkDestroyed(c->gameObject());
}

void Scene::EndComponents(GameObject* obj) {
    // By index: a hook may add components to its own object.
    for (size_t i = 0; i < obj->m_components.size(); ++i) {
        Component* c = obj->m_components[i].get();
        if (c->m_destroyed) continue;
        if (!m_silentTeardown) {
            Deactivate(c);
            if (c->m_awoken) c->OnDestroy();
        }
        c->m_destroyed = true;
    }
}

void Scene::Destroy(GameObject* obj) {
    if (!obj || obj->m_destroyed) return;
    MarkDestroyed(obj);
}

void Scene::DestroyImmediate(GameObject* obj) {
    if (!obj) return;
    Remove(obj);
}

void Scene::Remove(GameObject* obj) {
    uint64_t id = obj->id();
    if (!Find(id) || std::find(m_removing.begin(), m_removing.end(), id) != m_removing.end()) return;
    m_removing.push_back(id);
    obj->m_destroyed = true;
    // Children first, as their hooks expect their parent still there. Ids, not pointers: a hook
    // may remove a sibling at once. A second sweep takes children the hooks added.
    for (int sweep = 0; sweep < 2; ++sweep) {
        std::vector<uint64_t> children;
        for (Transform* c : obj->transform()->children()) children.push_back(c->gameObject()->id());
        for (uint64_t cid : children)
            if (GameObject* g = Find(cid)) Remove(g);
        if (sweep == 0) EndComponents(obj);
    }
    for (Transform* c : std::vector<Transform*>(obj->transform()->children())) c->SetParent(nullptr, false);
    for (auto& c : obj->m_components) {
        c->m_destroyed = true;
        BecameInactive(c.get());  // a silent teardown ran no OnDisable
        m_toStart.erase(c->m_id);
        m_components.erase(c->m_id);
        // By its remembered place: searching the list for each component made tearing down a
        // crowd cost the square of the scene's size.
        size_t at = c->m_orderedIndex;
        if (at < m_ordered.size() && m_ordered[at] == c.get()) {
            m_ordered[at] = nullptr;
            m_orderedHasHoles = true;
        }
    }
    obj->transform()->SetParent(nullptr, false);
    m_roots.erase(std::remove(m_roots.begin(), m_roots.end(), obj), m_roots.end());
    std::erase(m_removing, id);
    m_objects.erase(id);
}

void Scene::DestroyAll() {
    // Hooks may create objects (a manager looked up while tearing down); a few rounds take
    // those too, and a last silent sweep makes sure nothing outlives the scene.
    for (int round = 0; round < 4 && !m_roots.empty(); ++round) {
        std::vector<uint64_t> roots;
        for (GameObject* r : m_roots) roots.push_back(r->id());
        for (uint64_t id : roots)
            if (GameObject* g = Find(id)) Remove(g);
    }
    m_silentTeardown = true;
    while (!m_roots.empty()) {
        GameObject* r = m_roots.front();
        Remove(r);
        std::erase(m_roots, r);  // never loop on a root that could not be removed
    }
    m_silentTeardown = false;
    m_pendingDestroy.clear();
    m_ordered.clear();
    m_ticking.clear();
    m_toStart.clear();
    m_orderedHasHoles = false;
}

void Scene::RunStart() {
    // In creation order; components made during the loop wait for the next frame, as do those
    // not active yet (they come back when switched on).
    uint64_t limit = m_nextId;
    for (auto it = m_toStart.begin(); it != m_toStart.end() && *it < limit;) {
        uint64_t id = *it;
        m_toStart.erase(it);
        auto found = m_components.find(id);
        Component* c = found == m_components.end() ? nullptr : found->second;
        if (c && !c->m_started && c->isActiveAndEnabled()) {
            c->m_started = true;
            c->Start();
        }
        it = m_toStart.upper_bound(id);
    }
}

void Scene::RunPhase(unsigned hook, void (Component::*fn)()) {
    m_inPhase = true;
    for (m_cursor = 0; m_cursor < m_ticking.size(); ++m_cursor) {
        Component* c = m_ticking[m_cursor];
        if ((c->m_hooks & hook) && c->m_started && c->isActiveAndEnabled()) (c->*fn)();
    }
    m_inPhase = false;
}

void Scene::RunFixedUpdate() {
    RunPhase(Component::kFixedUpdateHook, &Component::FixedUpdate);
}

// Components added during the loop wait for the next frame, after their Start.
void Scene::RunUpdate() {
    RunPhase(Component::kUpdateHook, &Component::Update);
}

void Scene::RunLateUpdate() {
    RunPhase(Component::kLateUpdateHook, &Component::LateUpdate);
}

void Scene::EndOfFrame() {
    while (!m_pendingDestroy.empty()) {
        auto pending = std::move(m_pendingDestroy);
        m_pendingDestroy.clear();
        for (uint64_t id : pending)
            if (GameObject* g = Find(id)) Remove(g);
    }
    if (m_orderedHasHoles) {
        m_ordered.erase(std::remove(m_ordered.begin(), m_ordered.end(), nullptr), m_ordered.end());
        for (size_t i = 0; i < m_ordered.size(); ++i) m_ordered[i]->m_orderedIndex = i;
        m_orderedHasHoles = false;
    }
}

}  // namespace sakanova::engine
