#pragma once
// A small map that enumerates in insertion order. The stage's registries use it: the first
// spot filed under a key wins, and "the first free seat" means the first one filed.
#include <utility>
#include <vector>

namespace sakanova {

template <class K, class V>
class OrderedMap {
  public:
    using Entry = std::pair<K, V>;

    bool Contains(const K& key) const { return Find(key) != nullptr; }
    V* Find(const K& key) {
        for (Entry& e : m_entries)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    const V* Find(const K& key) const {
        for (const Entry& e : m_entries)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    // Adds the entry unless the key is present; false (and nothing changed) when it is.
    bool Add(const K& key, V value) {
        if (Contains(key)) return false;
        m_entries.emplace_back(key, std::move(value));
        return true;
    }
    V& GetOrAdd(const K& key) {
        if (V* v = Find(key)) return *v;
        m_entries.emplace_back(key, V{});
        return m_entries.back().second;
    }
    void Clear() { m_entries.clear(); }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

  private:
    std::vector<Entry> m_entries;
};

}  // namespace sakanova
