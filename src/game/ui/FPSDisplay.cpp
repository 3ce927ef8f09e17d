/*
 * Keeps a running average of unscaled frame times and formats it.
 */
#include "game/ui/FPSDisplay.h"

#include <cstdio>

#include "engine/time/FrameTime.h"

namespace sakanova {

void FPSDisplay::Update() {
    // Moves a tenth of the gap: from 0, a 20 ms frame gives 2 ms.
    deltaTime += (engine::FrameTime::UnscaledDelta() - deltaTime) * kSmoothing;
}

std::string FPSDisplay::Text() const {
    const float fps = deltaTime > 0 ? 1.0f / deltaTime : 0.0f;
    char text[64];
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", deltaTime * 1000.0f, fps);
    return text;
}

}  // namespace sakanova
