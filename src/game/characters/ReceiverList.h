#pragma once
// A list of handlers called together, each registered under its owner. Adding twice registers
// twice; removing takes out the owner's latest registration only, so an owner that removes
// before it adds is never called twice.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace sakanova {

template <class... Args>
class ReceiverList {
  public:
    using Handler = std::function<void(Args...)>;

    void Add(const void* owner, Handler handler) {
        if (handler) m_handlers.push_back({owner, std::move(handler)});
    }
    void Remove(const void* owner) {
        auto it = std::find_if(m_handlers.rbegin(), m_handlers.rend(),
                               [owner](const Entry& e) { return e.owner == owner; });
        if (it != m_handlers.rend()) m_handlers.erase(std::next(it).base());
    }
    void Clear() { m_handlers.clear(); }
    bool Empty() const { return m_handlers.empty(); }
    int Count() const { return static_cast<int>(m_handlers.size()); }

    // A handler may add or remove handlers while it runs; those changes apply from the next call.
    void Invoke(Args... args) const {
        if (m_handlers.empty()) return;
        std::vector<Entry> snapshot = m_handlers;
        for (const Entry& e : snapshot) e.handler(args...);
    }

  private:
    struct Entry {
        const void* owner;
        Handler handler;
    };
    std::vector<Entry> m_handlers;
};

}  // namespace sakanova
