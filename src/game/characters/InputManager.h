#pragma once
// Touch dispatch to whoever listens for a finger put down, held or lifted in the world. Only
// the first finger counts, and a touch that begins on the interface belongs to the interface.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/input/PointerEvent.h"
#include "engine/math/MathTypes.h"
#include "game/characters/Touch.h"
#include "game/core/SingletonComponent.h"

namespace sakanova {

class InputManager : public SingletonComponent<InputManager> {
    SAKANOVA_COMPONENT(InputManager)
  public:
    using TouchCallback = std::function<void(engine::Vec2 screenPosition)>;

    // A finger is down and its touch is being dispatched.
    bool touch = false;
    // For each Touch kind: listener id → callback (empty once removed; the key stays).
    std::array<std::map<int, TouchCallback>, 3> touchCallbackDictionary;

    // Nothing to load; completes at once.
    void Load(std::function<void()> done) override { done(); }

    // Stores the callback under `id`, replacing an earlier one.
    void AddListener(Touch kind, int id, TouchCallback callback);
    // Empties the entry at the end of the frame, so a listener removed while the frame's touches
    // are dispatched is still called for this frame.
    void RemoveListener(Touch kind, int id);
    void ClearAllListener();

    // Dispatches this frame's touches.
    void Update() override;
    // Takes out the listeners removed during the frame (those removed after it, in another
    // component's LateUpdate, go before the next frame's dispatch).
    void LateUpdate() override;

    // The dispatch of one pointer change, as Update does for each of the frame's events.
    void Dispatch(const engine::PointerEvent& event);

  private:
    void Invoke(Touch kind, engine::Vec2 position);
    std::map<int, TouchCallback>& Listeners(Touch kind) {
        return touchCallbackDictionary[static_cast<size_t>(kind)];
    }

    int32_t m_finger = -1;  // the finger being dispatched while `touch`
    struct Removal {
        Touch kind;
        int id;
        int64_t frame;  // asked for in this frame
    };
    void ApplyRemovals(int64_t beforeFrame);
    std::vector<Removal> m_pendingRemovals;
};

}  // namespace sakanova
