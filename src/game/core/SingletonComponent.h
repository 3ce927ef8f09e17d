#pragma once
// Base of every scene-wide manager: one registered instance per type, found in the scene or
// created on first use, so managers can reach each other without wiring.
#include <functional>

#include "engine/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace sakanova {

template <class T>
class SingletonComponent : public engine::Component {
  public:
    // The registered instance; found in the scene or created when there is none.
    static T* instance() {
        if (s_instance && !s_instance->m_gone) return s_instance;
        s_instance = nullptr;
        engine::Engine* e = engine::Engine::Current();
        if (!e) return nullptr;
        T* found = e->scene().template FindObjectOfType<T>(true);
        if (!found) {
            engine::GameObject* go = e->scene().CreateObject(T::StaticTypeName());
            found = go->AddComponent<T>();  // Awake runs Init
        } else {
            found->Init();
        }
        return s_instance;
    }
    // The registered instance or nullptr; never creates one.
    static T* TryInstance() { return (s_instance && !s_instance->m_gone) ? s_instance : nullptr; }

    virtual void Init() {
        m_cachedTransform = transform();
        m_cachedObject = gameObject();
        s_instance = static_cast<T*>(this);
    }
    // Start-up work; calls `complete` exactly once when done.
    virtual void Load(std::function<void()> complete) { complete(); }

    // Also here, not only in OnDestroy: a manager found on an object that never became active
    // never gets OnDestroy, and the registration must not outlive it.
    ~SingletonComponent() override {
        if (s_instance == this) s_instance = nullptr;
    }

    void Awake() override { Init(); }
    void OnDestroy() override {
        m_gone = true;
        if (s_instance == this) s_instance = nullptr;
    }

  protected:
    engine::Transform* m_cachedTransform = nullptr;
    engine::GameObject* m_cachedObject = nullptr;

  private:
    bool m_gone = false;
    static inline T* s_instance = nullptr;
};

}  // namespace sakanova
