#pragma once
// Every NavSurface or NavObstacle that exists, in creation order, so gathering a stage's shapes
// (again each time an area opens) looks at a few dozen components instead of walking every
// object of the stage. Components join when made and leave when gone; only the active,
// enabled ones under the root asked about are handed out.
#include <algorithm>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace sakanova::engine {

template <class T>
class NavShapeRegistry {
  public:
    static void Add(T* c) { All().push_back(c); }
    static void Remove(T* c) { std::erase(All(), c); }
    static std::vector<T*> Under(const Transform* root) {
        std::vector<T*> out;
        for (T* c : All()) {
            if (!c->isActiveAndEnabled()) continue;
            const Transform* t = c->transform();
            while (t && t != root) t = t->parent();
            if (t) out.push_back(c);
        }
        std::sort(out.begin(), out.end(), [](const T* a, const T* b) { return a->id() < b->id(); });
        return out;
    }

  private:
    static std::vector<T*>& All() {
        static std::vector<T*> all;
        return all;
    }
};

}  // namespace sakanova::engine
