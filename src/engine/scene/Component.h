#pragma once
// Base of every behaviour. The scene calls the lifecycle hooks in the engine's frame order;
// components never call each other's hooks.
#include <cstdint>
#include <string>

namespace sakanova::engine {

class GameObject;
class Transform;
class Scene;
class TriggerBody;

class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual const char* TypeName() const { return "Component"; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Trigger zone notices, sent to every component on the zone's object (see TriggerWorld):
    // a body entered the zone, is still inside at a fixed step, or left (or was switched off).
    virtual void OnTriggerEnter(TriggerBody* body) { (void)body; }
    virtual void OnTriggerStay(TriggerBody* body) { (void)body; }
    virtual void OnTriggerExit(TriggerBody* body) { (void)body; }

    GameObject* gameObject() const { return m_gameObject; }
    Transform* transform() const;
    Scene* scene() const;
    uint64_t id() const { return m_id; }

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool e);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;
    // Marked for removal at the end of the frame; it gets no more hooks.
    bool destroyed() const { return m_destroyed; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

private:
    friend class GameObject;
    friend class Scene;
    GameObject* m_gameObject = nullptr;
    uint64_t m_id = 0;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enabledCalled = false;  // OnEnable ran without a matching OnDisable
    bool m_destroyed = false;
};

}  // namespace sakanova::engine

// Declares the type's name once, for the singleton lookup and the template registry.
#define SAKANOVA_COMPONENT(Type)                                     \
public:                                                              \
    static constexpr const char* StaticTypeName() { return #Type; }  \
    const char* TypeName() const override { return #Type; }          \
                                                                     \
private:
