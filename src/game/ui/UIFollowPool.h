#pragma once
// The pools behind the pay, guide and indicator controllers: per kind a list of free elements
// and a map from the followed object to the element in use, plus one list of every element
// in use. Asking twice for the same target gives the same element without starting it again;
// returned and cleared elements wait hidden for the next target and are never destroyed.
#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"

namespace sakanova {

template <class Element, int Kinds>
class UIFollowPool {
  public:
    // The element of `kind` for `target`: the one in use, else a free one, else `spawn()`.
    // A new or reused element is shown and initialised with the target.
    template <class Spawn>
    Element* Generate(int kind, engine::Transform* target, Spawn&& spawn) {
        if (!target || kind < 0 || kind >= Kinds) return nullptr;
        Pool& pool = m_pools[kind];
        if (auto it = pool.used.find(KeyOf(target)); it != pool.used.end()) {
            if (Element* e = it->second.Get()) return e;
            pool.used.erase(it);  // destroyed under us; make another
        }
        Element* element = nullptr;
        while (!element && !pool.free.empty()) {
            element = pool.free.front().Get();
            pool.free.erase(pool.free.begin());
        }
        if (!element) element = spawn();
        if (!element) return nullptr;
        element->gameObject()->SetActive(true);
        element->Initialize(target);
        pool.used[KeyOf(target)] = element;
        m_useList.push_back({element, kind});
        return element;
    }

    // Hides the element of `kind` in use for `target` and frees it; nothing when there is none.
    void Return(int kind, engine::Transform* target) {
        if (!target || kind < 0 || kind >= Kinds) return;
        Pool& pool = m_pools[kind];
        auto it = pool.used.find(KeyOf(target));
        if (it == pool.used.end()) return;
        Element* element = it->second.Get();
        pool.used.erase(it);
        std::erase_if(m_useList, [&](const Used& u) { return u.element.Get() == element; });
        if (!element) return;
        element->gameObject()->SetActive(false);
        pool.free.emplace_back(element);
    }

    // Every element in use goes back hidden to the free list of its own kind.
    void Clear() {
        for (const Used& u : m_useList)
            if (Element* element = u.element.Get()) {
                element->gameObject()->SetActive(false);
                m_pools[u.kind].free.emplace_back(element);
            }
        m_useList.clear();
        for (Pool& pool : m_pools) pool.used.clear();
    }

    // The element of `kind` in use for `target`, or none.
    Element* Find(int kind, engine::Transform* target) const {
        if (!target || kind < 0 || kind >= Kinds) return nullptr;
        auto it = m_pools[kind].used.find(KeyOf(target));
        return it == m_pools[kind].used.end() ? nullptr : it->second.Get();
    }
    // The kind of an element in use, or −1.
    int KindOf(const Element* element) const {
        for (const Used& u : m_useList)
            if (u.element.Get() == element) return u.kind;
        return -1;
    }

    // Every element in use, in the order they were taken.
    std::vector<Element*> InUse() const {
        std::vector<Element*> out;
        for (const Used& u : m_useList)
            if (Element* e = u.element.Get()) out.push_back(e);
        return out;
    }
    int UseCount() const { return static_cast<int>(m_useList.size()); }
    int FreeCount(int kind) const { return static_cast<int>(m_pools[kind].free.size()); }

  private:
    struct Pool {
        std::vector<engine::ObjectRef<Element>> free;
        std::map<uint64_t, engine::ObjectRef<Element>> used;  // by the followed object's id
    };
    struct Used {
        engine::ObjectRef<Element> element;
        int kind;
    };
    static uint64_t KeyOf(engine::Transform* t) { return t->gameObject()->id(); }

    Pool m_pools[Kinds];
    std::vector<Used> m_useList;
};

}  // namespace sakanova
