#include "engine/time/Scheduler.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace sakanova::engine {

uint64_t Scheduler::After(uint64_t ownerId, double seconds, Callback cb, bool realTime) {
    double now = realTime ? m_time.realtimeSinceStartup : m_time.time;
    uint64_t id = m_nextId++;
    m_routines.push_back({id, ownerId, now + std::max(0.0, seconds), realTime, std::move(cb)});
    return id;
}

void Scheduler::Cancel(uint64_t routineId) {
    std::erase_if(m_routines, [&](const Routine& r) { return r.id == routineId; });
    if (m_running)
        for (auto& r : *m_running)
            if (r.id == routineId) r.cb = nullptr;
}

void Scheduler::CancelOwnedBy(uint64_t ownerId) {
    if (ownerId == 0) return;  // "nobody" owns no routines, however many run unowned
    std::erase_if(m_routines, [&](const Routine& r) { return r.owner == ownerId; });
    if (m_running)
        for (auto& r : *m_running)
            if (r.owner == ownerId) r.cb = nullptr;
}

void Scheduler::Run() {
    // Drop routines whose owner is gone, then take out the due ones in (due, id) order.
    std::erase_if(m_routines, [&](const Routine& r) {
        if (r.owner == 0) return false;
        GameObject* g = m_scene.Find(r.owner);
        return !g || g->destroyed();
    });
    std::vector<Routine> due;
    uint64_t lastId = m_nextId;
    for (auto it = m_routines.begin(); it != m_routines.end();) {
        double now = it->realTime ? m_time.realtimeSinceStartup : m_time.time;
        if (it->id < lastId && it->due <= now + 1e-9) {
            due.push_back(std::move(*it));
            it = m_routines.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(due.begin(), due.end(), [](const Routine& a, const Routine& b) {
        return a.due != b.due ? a.due < b.due : a.id < b.id;
    });
    struct Running {
        std::vector<Routine>*& slot;
        ~Running() { slot = nullptr; }  // also when a callback throws
    } running{m_running};
    m_running = &due;
    for (size_t i = 0; i < due.size(); ++i) {
        if (!due[i].cb) continue;  // cancelled earlier in this run
        if (due[i].owner != 0) {
            GameObject* g = m_scene.Find(due[i].owner);
            if (!g || g->destroyed()) continue;  // owner died earlier in this run
        }
        Callback cb = std::move(due[i].cb);  // the routine may cancel itself while running
        cb();
    }
}

}  // namespace sakanova::engine
