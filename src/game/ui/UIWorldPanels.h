#pragma once
// Everything that floats over a restaurant at once: the price panels, the guide arrows and the
// thought bubbles. A travel clears them all, so nothing of the stage left behind stays on screen.
namespace sakanova {

struct UIWorldPanels {
    // Every pay panel, guide arrow and indicator in use goes back to its pool.
    static void Clear();
};

}  // namespace sakanova
