#pragma once
// Owns every scene object. Runs the component hooks in creation order and defers
// destruction to the end of the frame, so a component may destroy objects while iterating.
// An object whose destruction was asked for is gone at once for handles, id lookups and timed
// routines (nobody starts new work with it), but it stays in the scene for the rest of the
// frame: its components still get this frame's remaining hooks, then OnDisable and OnDestroy
// at the end of the frame, just before it is removed.
#include <cstdint>
#include <memory>
#include <set>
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
    // Runs OnDisable and OnDestroy and removes the object and its children now.
    void DestroyImmediate(GameObject* obj);
    void DestroyAll();

    GameObject* Find(uint64_t objectId) const;
    Component* FindComponent(uint64_t componentId) const;
    GameObject* FindByName(const std::string& name) const;  // first root-level match, then deeper
    bool IsAlive(uint64_t objectId) const {
        GameObject* g = Find(objectId);
        return g && !g->destroyed();
    }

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

    // Components the frame phases step now (active, enabled, with a frame hook), and those
    // waiting for their Start: what a frame costs, for tests and benchmarks.
    size_t TickingCount() const;
    size_t WaitingStartCount() const { return m_toStart.size(); }

  private:
    friend class GameObject;
    friend class Component;
    void Register(Component* c);
    // The component was switched on or off (object activity or its enabled flag).
    void BecameActive(Component* c);
    void BecameInactive(Component* c);
    void RunPhase(unsigned hook, void (Component::*fn)());
    void Activate(Component* c);          // Awake (once) and OnEnable as the state demands
    void Deactivate(Component* c);        // OnDisable if OnEnable ran
    void MarkDestroyed(GameObject* obj);  // destruction asked for: the object and its children
    void EndComponents(GameObject* obj);  // OnDisable and OnDestroy, once per component
    void Remove(GameObject* obj);

    uint64_t m_nextId = 1;
    std::unordered_map<uint64_t, std::unique_ptr<GameObject>> m_objects;
    std::unordered_map<uint64_t, Component*> m_components;
    std::vector<GameObject*> m_roots;
    std::vector<Component*> m_ordered;  // creation order; nulls removed at end of frame
    // Active and enabled components with a frame hook, in creation order. While a phase runs
    // over it, additions and removals shift the phase's cursor so that it visits exactly what
    // a walk over every component in creation order would.
    std::vector<Component*> m_ticking;
    size_t m_cursor = 0;
    bool m_inPhase = false;
    std::set<uint64_t> m_toStart;  // ids of components switched on that have not started
    // By id: an object may be removed at once (DestroyImmediate) while still listed here.
    std::vector<uint64_t> m_pendingDestroy;
    std::vector<uint64_t> m_removing;  // objects being removed, against re-entry from their hooks
    bool m_silentTeardown = false;     // the last sweep of DestroyAll runs no hooks
    bool m_orderedHasHoles = false;
};

}  // namespace sakanova::engine
