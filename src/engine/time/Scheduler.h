#pragma once
// Timed routines: a callback after a wait in game time or real time. A routine bound to a
// scene object dies with it, so a delayed callback never reaches a destroyed owner.
#include <cstdint>
#include <functional>
#include <vector>

namespace sakanova::engine {

class Scene;
struct Time;

class Scheduler {
  public:
    using Callback = std::function<void()>;

    Scheduler(Scene& scene, Time& time) : m_scene(scene), m_time(time) {}

    // ownerId 0 means the routine belongs to nobody and always runs.
    uint64_t After(uint64_t ownerId, double seconds, Callback cb, bool realTime = false);
    void Cancel(uint64_t routineId);
    void CancelOwnedBy(uint64_t ownerId);
    // Runs every routine that is due. Routines started while running wait for the next frame.
    void Run();
    size_t Pending() const { return m_routines.size(); }
    void Clear() {
        m_routines.clear();
        if (m_running) m_running->clear();
    }

  private:
    struct Routine {
        uint64_t id;
        uint64_t owner;
        double due;
        bool realTime;
        Callback cb;
    };
    Scene& m_scene;
    Time& m_time;
    uint64_t m_nextId = 1;
    std::vector<Routine> m_routines;
    // The routines taken out to run this frame; one cancelled by an earlier one must not run.
    std::vector<Routine>* m_running = nullptr;
};

}  // namespace sakanova::engine
