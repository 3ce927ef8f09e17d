/*
 * Keeps text values in a sorted map and counts the write calls, so a caller can check how often
 * something was saved.
 */
#pragma once
// A preference store that lives in memory only: for tests and throw-away runs.
#include <map>

#include "engine/prefs/PrefsStore.h"

namespace sakanova::engine {

class MemoryPrefsStore : public PrefsStore {
  public:
    std::optional<std::string> Get(const std::string& key) const override {
        auto it = m_values.find(key);
        if (it == m_values.end()) return std::nullopt;
        return it->second;
    }
    bool SetString(const std::string& key, const std::string& value) override {
        m_values[key] = value;
        ++m_writes;
        return true;
    }
    bool SetMany(const std::vector<std::pair<std::string, std::string>>& values) override {
        for (auto& [k, v] : values) m_values[k] = v;
        // One call is one write however many values it carries, even none.
        ++m_writes;
        return true;
    }
    // True only if the key was there; the write count stays as it is.
    bool DeleteKey(const std::string& key) override { return m_values.erase(key) > 0; }
    std::vector<std::string> Keys() const override {
        std::vector<std::string> k;
        // The map's order makes the keys come out sorted.
        for (auto& [key, v] : m_values) k.push_back(key);
        return k;
    }
    int writes() const { return m_writes; }

  private:
    std::map<std::string, std::string> m_values;
    int m_writes = 0;
};

}  // namespace sakanova::engine
