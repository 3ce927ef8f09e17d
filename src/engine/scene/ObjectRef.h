#pragma once
// A handle that answers "does it still exist": objects and components are looked up by
// their id, which is never reused, so a stale handle gives nullptr instead of a dangling pointer.
#include <cstdint>
#include <type_traits>

#include "engine/scene/Scene.h"

namespace sakanova::engine {

template <class T>
class ObjectRef {
  public:
    ObjectRef() = default;
    ObjectRef(T* p) { Reset(p); }  // NOLINT: implicit on purpose, like a pointer

    void Reset(T* p) {
        if (!p) {
            m_scene = nullptr;
            m_id = 0;
            return;
        }
        if constexpr (std::is_same_v<T, Transform>) {
            // A transform lives and dies with its object, so the handle keeps the object's id.
            m_scene = p->gameObject()->scene();
            m_id = p->gameObject()->id();
        } else {
            m_scene = p->scene();
            m_id = p->id();
        }
    }
    T* Get() const {
        if (!m_scene || m_id == 0) return nullptr;
        if constexpr (std::is_base_of_v<GameObject, T>) {
            GameObject* g = m_scene->Find(m_id);
            return (g && !g->destroyed()) ? g : nullptr;
        } else if constexpr (std::is_same_v<T, Transform>) {
            GameObject* g = m_scene->Find(m_id);
            return (g && !g->destroyed()) ? g->transform() : nullptr;
        } else {
            return dynamic_cast<T*>(m_scene->FindComponent(m_id));
        }
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    uint64_t id() const { return m_id; }
    bool operator==(const ObjectRef& o) const { return m_id == o.m_id; }

  private:
    Scene* m_scene = nullptr;
    uint64_t m_id = 0;
};

}  // namespace sakanova::engine
