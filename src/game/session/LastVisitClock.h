#pragma once
// The wall clock of a replayed run goes on from the save's last visit, so a second run on a
// folder never sees time go back (and an arrival's own seconds count).
namespace sakanova::engine {
class FixedClock;
}

namespace sakanova {

class LastVisitClock {
  public:
    // Sets `clock` to the current stage's last connect time, when the loaded save holds one.
    static void Continue(engine::FixedClock& clock);
};

}  // namespace sakanova
