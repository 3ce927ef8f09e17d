#pragma once
// Two lists of a record that are stored side by side and read as one: the key at position i
// owns the value at position i (a pay spot and the money still owed on it, an ingredient type
// and how many wait at the chefs). The stored lists keep their own names, order and shape;
// this only finds, adds, sets and reads a key's value across them so every caller pairs them
// the same way. A damaged record may hold lists of different lengths: a key without a value
// reads as missing, and a write first squares the values up to the keys.
#include <algorithm>
#include <type_traits>
#include <vector>

namespace sakanova {

template <class List>  // std::vector<int>, or const std::vector<int> for a read-only view
class BasicPairedList {
  public:
    BasicPairedList(List& keys, List& values) : m_keys(keys), m_values(values) {}

    // Position of `key` in the keys, or -1.
    int Find(int key) const {
        auto it = std::find(m_keys.begin(), m_keys.end(), key);
        return it == m_keys.end() ? -1 : static_cast<int>(it - m_keys.begin());
    }
    // The value of `key`; `fallback` when the key is missing or has no value.
    int Get(int key, int fallback) const {
        int at = Find(key);
        if (at < 0 || at >= static_cast<int>(m_values.size())) return fallback;
        return m_values[static_cast<size_t>(at)];
    }
    // Visits every key that has a value, in stored order.
    template <class F>
    void ForEach(F&& visit) const {
        size_t n = std::min(m_keys.size(), m_values.size());
        for (size_t i = 0; i < n; ++i) visit(m_keys[i], m_values[i]);
    }

    // The value of `key`; a missing key is appended with `fill`, and keys found without a
    // value get `fill` too.
    int& FindOrAdd(int key, int fill) requires(!std::is_const_v<List>) {
        m_values.resize(m_keys.size(), fill);
        int at = Find(key);
        if (at >= 0) return m_values[static_cast<size_t>(at)];
        m_keys.push_back(key);
        m_values.push_back(fill);
        return m_values.back();
    }
    // Gives `key` the value `value`; keys found without a value get `fill`.
    void Set(int key, int value, int fill) requires(!std::is_const_v<List>) { FindOrAdd(key, fill) = value; }
    // Takes out `key` and its value, if any.
    void Erase(int key) requires(!std::is_const_v<List>) {
        int at = Find(key);
        if (at < 0) return;
        m_keys.erase(m_keys.begin() + at);
        if (at < static_cast<int>(m_values.size())) m_values.erase(m_values.begin() + at);
    }

  private:
    List& m_keys;
    List& m_values;
};

using PairedList = BasicPairedList<std::vector<int>>;
using ConstPairedList = BasicPairedList<const std::vector<int>>;

}  // namespace sakanova
