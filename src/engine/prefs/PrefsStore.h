#pragma once
// The key-value preference store of text values that holds the saves.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sakanova::engine {

class PrefsStore {
  public:
    virtual ~PrefsStore() = default;
    virtual std::optional<std::string> Get(const std::string& key) const = 0;
    // One write is one transaction: the value is either stored whole or not at all.
    virtual bool SetString(const std::string& key, const std::string& value) = 0;
    // Several values stored together in one transaction.
    virtual bool SetMany(const std::vector<std::pair<std::string, std::string>>& values) = 0;
    virtual bool DeleteKey(const std::string& key) = 0;
    virtual std::vector<std::string> Keys() const = 0;
    // Starts storing `values` in one transaction, each write tried twice (a store busy for a
    // moment takes it the second time). A store with a writer thread of its own does it there,
    // so the caller's frame does not wait for the disk; this one does it at once. FinishWrite
    // waits for it and says whether it was stored (LastError says why not). Until then every
    // other call of the store waits for it first, so a read always sees it. The caller
    // finishes one write before it starts the next.
    virtual void StartWrite(std::vector<std::pair<std::string, std::string>> values) {
        auto store = [&] {
            return values.size() == 1 ? SetString(values[0].first, values[0].second) : SetMany(values);
        };
        m_started = store() || store();
    }
    virtual bool FinishWrite() { return m_started; }

    // Why the last write failed, in the store's words ("database or disk is full"); empty
    // when the store has nothing to say.
    virtual std::string LastError() const { return {}; }

    bool HasKey(const std::string& key) const { return Get(key).has_value(); }
    std::string GetString(const std::string& key, const std::string& fallback = "") const {
        auto v = Get(key);
        return v ? *v : fallback;
    }

  private:
    bool m_started = true;
};

}  // namespace sakanova::engine
