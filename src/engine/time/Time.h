#pragma once
// Frame time of the running game. The loop fills it; everything else only reads it.

namespace sakanova::engine {

struct Time {
    float deltaTime = 0;          // scaled frame time
    float unscaledDeltaTime = 0;  // real frame time (clamped by the loop)
    double time = 0;              // scaled game time since start
    double realtimeSinceStartup = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    long long frameCount = 0;
    int targetFrameRate = 60;
    bool screenNeverSleeps = false;
};

}  // namespace sakanova::engine
