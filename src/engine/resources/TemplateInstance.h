#pragma once
// What instantiating a template made: its root objects, and the live object or component
// behind each id of the file (ids of nested prefabs stay private to their own files).
#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace sakanova::engine {

struct TemplateInstance {
    std::vector<GameObject*> roots;
    std::map<int64_t, uint64_t> ids;  // file id → live id (objects and components share one id space)
    Scene* scene = nullptr;

    GameObject* root() const { return roots.empty() ? nullptr : roots.front(); }

    // The first T on a root object, else the first in the roots' children (hidden ones too).
    template <class T>
    T* Find() const {
        for (GameObject* r : roots)
            if (T* t = r->GetComponent<T>()) return t;
        for (GameObject* r : roots)
            if (T* t = r->GetComponentInChildren<T>(true)) return t;
        return nullptr;
    }
    // The object a file id names (for a component id, the component's object).
    GameObject* Object(int64_t fileId) const {
        auto it = ids.find(fileId);
        if (it == ids.end() || !scene) return nullptr;
        if (GameObject* g = scene->Find(it->second)) return g;
        Component* c = scene->FindComponent(it->second);
        return c ? c->gameObject() : nullptr;
    }
    Component* ComponentById(int64_t fileId) const {
        auto it = ids.find(fileId);
        return (it == ids.end() || !scene) ? nullptr : scene->FindComponent(it->second);
    }
};

}  // namespace sakanova::engine
