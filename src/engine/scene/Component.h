#pragma once
// Base of every behaviour. The scene calls the lifecycle hooks in the engine's frame order;
// components never call each other's hooks.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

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

    // Which of FixedUpdate, Update and LateUpdate the type overrides. The scene steps only
    // components that have one and are active and enabled, so a resting item, a shape or a
    // zone costs nothing per frame. SAKANOVA_COMPONENT works it out; a type without it is
    // stepped in every phase, as is any type it cannot see into.
    static constexpr unsigned kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4;
    static constexpr unsigned kAllFrameHooks = 7;
    virtual unsigned FrameHooks() const { return kAllFrameHooks; }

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
    bool m_ticking = false;     // in the scene's list of components stepped each frame
    size_t m_orderedIndex = 0;  // its place in the scene's creation-order list
    unsigned m_hooks = kAllFrameHooks;
};

// The frame hooks T (or a base between it and Component) declares. A hook the check cannot
// name (declared private somewhere above) counts as declared.
template <class T>
constexpr unsigned FrameHooksOf() {
    unsigned m = 0;
    if constexpr (!requires {
                      { &T::FixedUpdate } -> std::same_as<void (Component::*)()>;
                  })
        m |= Component::kFixedUpdateHook;
    if constexpr (!requires {
                      { &T::Update } -> std::same_as<void (Component::*)()>;
                  })
        m |= Component::kUpdateHook;
    if constexpr (!requires {
                      { &T::LateUpdate } -> std::same_as<void (Component::*)()>;
                  })
        m |= Component::kLateUpdateHook;
    return m;
}

}  // namespace sakanova::engine

// Declares the type's name once, for the singleton lookup and the template registry.
// A subclass that does not declare itself again is stepped in every phase (its own hooks
// cannot be seen from here).
#define SAKANOVA_COMPONENT(Type)                                                              \
  public:                                                                                     \
    static constexpr const char* StaticTypeName() {                                           \
        return #Type;                                                                         \
    }                                                                                         \
    const char* TypeName() const override {                                                   \
        return #Type;                                                                         \
    }                                                                                         \
    unsigned FrameHooks() const override {                                                    \
        return typeid(*this) == typeid(Type) ? ::sakanova::engine::FrameHooksOf<Type>()       \
                                             : ::sakanova::engine::Component::kAllFrameHooks; \
    }                                                                                         \
                                                                                              \
  private:
