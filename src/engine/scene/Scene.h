#pragma once
// Owns every scene object. Runs the component hooks in creation order and defers
// destruction to the end of the frame, so a component may destroy objects while iterating.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/GameObject.h"

namespace sakanova::engine {

class Scene {
public:
    Scene() = default;
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    GameObject* CreateObject(const std::string& name, Transform* parent = nullptr);
    // Marks the object and its children; they are removed at the end of the frame.
    void Destroy(GameObject* obj);
    void DestroyImmediate(GameObject* obj);
    void DestroyAll();

    GameObject* Find(uint64_t objectId) const;
    Component* FindComponent(uint64_t componentId) const;
    GameObject* FindByName(const std::string& name) const;  // first root-level match, then deeper
    bool IsAlive(uint64_t objectId) const { return Find(objectId) != nullptr; }

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : m_ordered)
            if (c && !c->m_destroyed)
                if (auto* t = dynamic_cast<T*>(c))
                    if (includeInactive || c->gameObject()->activeInHierarchy()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : m_ordered)
            if (c && !c->m_destroyed)
                if (auto* t = dynamic_cast<T*>(c))
                    if (includeInactive || c->gameObject()->activeInHierarchy()) out.push_back(t);
        return out;
    }

    std::vector<GameObject*> RootObjects() const;
    size_t ObjectCount() const { return m_objects.size(); }

    // Frame phases, called by the engine loop in this order.
    void RunStart();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void EndOfFrame();

private:
    friend class GameObject;
    void Register(Component* c);
    void Activate(Component* c);    // Awake (once) and OnEnable as the state demands
    void Deactivate(Component* c);  // OnDisable if OnEnable ran
    void MarkDestroyed(GameObject* obj);
    void Remove(GameObject* obj);

    uint64_t m_nextId = 1;
    std::unordered_map<uint64_t, std::unique_ptr<GameObject>> m_objects;
    std::unordered_map<uint64_t, Component*> m_components;
    std::vector<GameObject*> m_roots;
    std::vector<Component*> m_ordered;  // creation order; nulls removed at end of frame
    std::vector<GameObject*> m_pendingDestroy;
    bool m_orderedHasHoles = false;
};

}  // namespace sakanova::engine
