#pragma once
// The frame time of the running engine, for the code that steps something by it each frame.
// With no engine running (a component made alone in a test or a tool) a frame lasts nothing,
// so nothing moves.

namespace sakanova::engine {

class FrameTime {
  public:
    // Scaled frame time (`Time::deltaTime`); 0 without an engine.
    static float Delta();
    // Real frame time (`Time::unscaledDeltaTime`); 0 without an engine.
    static float UnscaledDelta();
};

}  // namespace sakanova::engine
