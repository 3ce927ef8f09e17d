/*
 * Looks up the current engine on every call and reads the frame's scaled or real length from it.
 */
#include "engine/time/FrameTime.h"

#include "engine/Engine.h"

namespace sakanova::engine {

float FrameTime::Delta() {
    Engine* e = Engine::Current();
    return e ? e->time().deltaTime : 0.0f;
}

float FrameTime::UnscaledDelta() {
    Engine* e = Engine::Current();
    return e ? e->time().unscaledDeltaTime : 0.0f;
}

}  // namespace sakanova::engine
