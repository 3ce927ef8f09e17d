/*
 * Keeps an object's activity, its components and its place in the root list in step with the
 * scene. A change of the active flag compares activity in the hierarchy before and after, then
 * walks the subtree and lets the scene run the hooks. A new component is registered first and
 * activated afterwards, if the object is active.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Scene.h"

namespace sakanova::engine {

GameObject::GameObject(Scene* scene, uint64_t id, std::string name)
    : m_scene(scene), m_id(id), m_name(std::move(name)), m_transform(this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    // One inactive ancestor is enough: a child switched on under a parent switched off is
    // inactive.
    for (const Transform* t = &m_transform; t; t = t->parent())
        if (!t->gameObject()->m_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    // Must be read before the flag changes. Under an inactive parent both readings are false, so
    // the flag is stored and no hook runs.
    bool was = activeInHierarchy();
    m_activeSelf = active;
    PropagateActive(was);
}

void GameObject::PropagateActive(bool wasActive) {
    bool now = activeInHierarchy();
    if (now == wasActive || m_destroyed) return;
    // Children first on disable, self first on enable, as their hooks expect their parent alive.
    if (now) {
        // By index, since Awake or OnEnable may add components and reallocate the list.
        for (size_t i = 0; i < m_components.size(); ++i) m_scene->Activate(m_components[i].get());
        // A copy, since hooks may re-parent children. Those switched off themselves stay off, with
        // all below them.
        for (Transform* c : std::vector<Transform*>(m_transform.children()))
            if (c->gameObject()->m_activeSelf) c->gameObject()->PropagateActive(false);
    } else {
        for (Transform* c : std::vector<Transform*>(m_transform.children()))
            if (c->gameObject()->m_activeSelf) c->gameObject()->PropagateActive(true);
        for (size_t i = 0; i < m_components.size(); ++i) m_scene->Deactivate(m_components[i].get());
    }
}

void GameObject::OnParentChanged() {
    // Root list bookkeeping; activity changes by re-parenting are rare and not propagated.
    m_scene->m_roots.erase(std::remove(m_scene->m_roots.begin(), m_scene->m_roots.end(), this),
                           m_scene->m_roots.end());
    if (!m_transform.parent()) m_scene->m_roots.push_back(this);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->m_gameObject = this;
    m_components.push_back(std::move(c));
    // Registering assigns the id and frame hooks that activation relies on. On an inactive object,
    // Awake waits until it is first switched on.
    m_scene->Register(raw);
    if (activeInHierarchy()) m_scene->Activate(raw);
}

// Tests all direct children before going deeper, so a direct child "X" wins over an "X" inside an
// earlier sibling.
GameObject* GameObject::FindChild(const std::string& name) const {
    for (Transform* c : m_transform.children())
        if (c->gameObject()->name() == name) return c->gameObject();
    for (Transform* c : m_transform.children())
        if (GameObject* g = c->gameObject()->FindChild(name)) return g;
    return nullptr;
}

}  // namespace sakanova::engine
