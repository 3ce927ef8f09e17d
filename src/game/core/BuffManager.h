#pragma once
// The timed boost: its remaining time, kept across a restart through the save (a running
// flag and the moment it began), shown on the in-game interface, and broadcast as a speed
// factor to every station, pile and figure that listens.
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "game/core/BuffType.h"
#include "game/core/SingletonComponent.h"

namespace sakanova {

class BuffManager : public SingletonComponent<BuffManager> {
    SAKANOVA_COMPONENT(BuffManager)
  public:
    using Receiver = std::function<void(BuffType, float)>;

    // Remaining seconds of each running buff.
    std::map<BuffType, float> m_buffTimeDictionary;

    // Restores a boost that was running when the game closed, then calls `complete`.
    void Load(std::function<void()> complete) override;
    // Starts (or restarts at `time` seconds) or ends a buff and tells every listener.
    void ActiveBuff(BuffType type, bool active, float time);
    // The factor listeners multiply their speeds by: BoostEffect while a boost runs, else 1.
    float GetBuffAbility(BuffType type) const;
    // Remaining seconds, or 0 when the buff is not running.
    float RemainTime(BuffType type) const;

    // Listeners are keyed by their owner; an owner removes its earlier subscription before
    // adding a new one, so it is never told twice.
    void AddBuffReceiver(const void* owner, Receiver receiver);
    void RemoveBuffReceiver(const void* owner);
    int BuffReceiverCount() const { return static_cast<int>(m_receivers.size()); }
    // Drops every listener (a stage is being left), then lets the customer generator listen again.
    void Clear();

    // The boost button: nothing while a boost runs or a video for one is on; the player's first
    // boost is free, every later one is paid for with a rewarded video. `done` hears whether a
    // boost started (perhaps before this returns).
    void RequestBoost(std::function<void(bool started)> done = {});
    bool BoostVideoPending() const { return m_boostVideoPending; }

    // The countdown.
    void Update() override;

    // What the in-game interface shows for the boost (its button's state and time, and the
    // screen effect); the interface reads these until it takes the calls itself.
    bool BuffStateShown() const { return m_stateShown; }
    float BuffTimeShown() const { return m_timeShown; }
    bool BoostEffectShown() const { return m_effectShown; }

  private:
    void Begin(BuffType type, float time, bool restoring);
    void End(BuffType type);
    void Raise(BuffType type);

    void ShowBuffState(BuffType type, bool active);
    void ShowBuffTime(BuffType type, float time);
    void ShowBoostEffect(bool on);

    bool SavedBoost() const;
    void SetSavedBoost(bool running);
    // Seconds since the saved start (negative when the clock was set back).
    double SecondsSinceSavedStart() const;
    void SaveStartNow();

    struct Listener {
        uint64_t serial;
        const void* owner;
        Receiver receiver;
    };
    std::vector<Listener> m_receivers;
    uint64_t m_nextSerial = 1;
    bool m_stateShown = false;
    float m_timeShown = 0;
    bool m_effectShown = false;
    bool m_boostVideoPending = false;  // one request at a time, as every other caller keeps
};

}  // namespace sakanova
