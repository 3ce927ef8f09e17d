#pragma once
// The boss playing by himself, through the stick alone. Before every frame it looks at the
// restaurant as the player sees it, picks what to do — pay the cheapest spot it can afford,
// take the bills, carry fish to the chefs and plates to the washer, collect money, sit where
// the work waits — and walks there over the navmesh by pushing the stick, stands still where
// a station needs it and tilts the stick to get up. It never changes the game's state itself;
// its only random draws are its own, from the run's seed.
#include <cstdint>
#include <map>

#include "game/autoplay/AutoplayGoal.h"
#include "game/autoplay/AutoplayPilot.h"

namespace sakanova::engine {
class Engine;
struct JoystickState;
}  // namespace sakanova::engine

namespace sakanova {

class AutoplayView;

class AutoplayBoss {
  public:
    explicit AutoplayBoss(uint64_t seed);

    // Answers the shown popup as a player would, then sets the stick for the coming frame.
    void Steer(engine::Engine& engine);
    const AutoplayGoal& Goal() const { return m_goal; }

  private:
    AutoplayGoal Pick(const AutoplayView& view);
    // Taps what a player taps on an open popup: the earnings claim, the next stage once this
    // restaurant's script is done, the way out of anything else. True while a popup is up.
    bool AnswerPopup(const AutoplayView* view);
    // What the script's waiting entry asks for, when the usual priorities would not do it.
    AutoplayGoal ScriptGoal(const AutoplayView& view) const;
    // Where the guide arrow on screen points, when that is something he can do now.
    AutoplayGoal ArrowGoal(const AutoplayView& view) const;
    // The waiting VIP guest, when a video is there to pay its offer, he gets there before it
    // leaves and the walk keeps him off the script's next move only briefly.
    AutoplayGoal VipGoal(const AutoplayView& view) const;
    // Plates to take off a chair, if the washer has room (with `onlyFull`, only off full piles).
    static AutoplayGoal PlatesGoal(const AutoplayView& view, bool onlyFull);
    bool StillWorthIt(const AutoplayView& view, const AutoplayGoal& goal) const;
    void Act(const AutoplayView& view, engine::Engine& engine, engine::JoystickState& stick);
    // Presses the boost button when it is shown, no boost runs and a video is there to pay for it.
    static void TakeBoost(const AutoplayView& view);
    static bool VideoOffered();

    AutoplayPilot m_pilot;
    AutoplayGoal m_goal;
    int m_goalFrames = 0;
    int m_idleFrames = 0;     // frames the counter has had nobody to serve
    int m_blockedFrames = 0;  // frames an affordable spot has waited for the script
    uint64_t m_frame = 0;
    // Free spots he stood on in vain, by object id, with the frame he gave up: left alone a while.
    std::map<uint64_t, uint64_t> m_freeSpotGaveUp;
    // The frame he last left a VIP guest or the pier with the job undone (a video that did not
    // come, a walk that never arrived): both are left alone a moment, which also takes him out
    // of the ship's zone, where a new try starts.
    uint64_t m_vipGaveUp = 0;
    uint64_t m_pierGaveUp = 0;
};

}  // namespace sakanova
