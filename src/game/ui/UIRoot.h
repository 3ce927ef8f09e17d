#pragma once
// A full-screen interface root: one per game step (the loading screen, the in-game HUD). The
// manager shows exactly one at a time.
#include "game/ui/UIParams.h"

namespace sakanova {

class UIRoot {
  public:
    virtual ~UIRoot() = default;
    virtual void Initialize() {}
    virtual void OnEnter(const UIParams& params) { (void)params; }
    // Every frame, shown or not; `deltaTime` is real time.
    virtual void Update(float deltaTime) { (void)deltaTime; }

    bool shown = false;
    // The bottom-left offset of the root's rectangle (the bottom inset).
    float bottom = 0;
};

}  // namespace sakanova
