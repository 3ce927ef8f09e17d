/*
 * Holds an object's identity, flags, transform and components, and offers typed searches over
 * itself, its children and its parents. The scene owns the object, and the object owns its
 * components. The searches match by dynamic_cast, so a base class or interface works as T, and
 * they skip components already marked destroyed. Changes that affect hooks or the root list go
 * through private methods shared with Transform and Scene.
 */
#pragma once
// A scene object: a name, tag and layer, an active flag, a transform and its components.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace sakanova::engine {

// Forward declaration only, because Scene.h includes this header.
class Scene;

class GameObject {
  public:
    GameObject(Scene* scene, uint64_t id, std::string name);
    ~GameObject();
    // Components and the scene's lists hold this object's address, so it must not be copied.
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    uint64_t id() const { return m_id; }
    Scene* scene() const { return m_scene; }
    Transform* transform() { return &m_transform; }
    const Transform* transform() const { return &m_transform; }

    const std::string& name() const { return m_name; }
    void SetName(std::string n) { m_name = std::move(n); }
    const std::string& tag() const { return m_tag; }
    void SetTag(std::string t) { m_tag = std::move(t); }
    bool CompareTag(const std::string& t) const { return m_tag == t; }
    int layer() const { return m_layer; }
    void SetLayer(int l) { m_layer = l; }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    // True as soon as destruction is asked for, though the object stays in memory until the scene
    // removes it.
    bool destroyed() const { return m_destroyed; }

    // On an active object, Awake and OnEnable have already run when this returns. Values they need
    // must come through the constructor arguments; values set on the result are still in time for
    // Start, which runs in a later RunStart.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    // Attaches a component made elsewhere (the template loader's factories).
    Component* AddComponentInstance(std::unique_ptr<Component> c) {
        // `c` must not be null, as Attach dereferences it.
        Component* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    // The first match in order of attachment; disabled components count.
    template <class T>
    T* GetComponent() const {
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_destroyed) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_destroyed) out.push_back(t);
        return out;
    }
    // Depth first, this object first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object ends the search of its whole branch, since nothing below it can be
        // active.
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* c : m_transform.children())
            if (T* t = c->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // Starts at this object itself and ignores active flags.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &m_transform; t; t = t->parent())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    // Finds a direct or deeper child by name (depth first).
    GameObject* FindChild(const std::string& name) const;

  private:
    friend class Transform;
    friend class Scene;
    void Attach(std::unique_ptr<Component> c);
    void OnParentChanged();
    // `wasActive` is the activity before the change, which can't be worked out once the flag is
    // set.
    void PropagateActive(bool wasActive);

    // One vector is passed down the recursion, giving this object's matches first and then each
    // child's branch in order.
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_destroyed) out.push_back(t);
        for (Transform* c : m_transform.children()) c->gameObject()->CollectInChildren(out, includeInactive);
    }

    Scene* m_scene;
    // Drawn from the same counter as component ids, so the two never coincide: in a new scene the
    // first object gets 1 and a component added to it gets 2.
    uint64_t m_id;
    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_destroyed = false;
    // Declared before the components, so it is destroyed after them and still exists while their
    // destructors run.
    Transform m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
};

// Defined here because the body needs the complete GameObject. Gives nullptr for a component not
// yet attached, for example in its constructor.
template <class T>
T* Component::GetComponent() const {
    return m_gameObject ? m_gameObject->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_gameObject ? m_gameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}

}  // namespace sakanova::engine
