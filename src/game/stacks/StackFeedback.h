#pragma once
// The small feedback of hand-overs: a light haptic tick for the boss, the station's drop
// sound. Both follow the player's settings.
namespace sakanova {

class StackFeedback {
  public:
    // A light tick when vibration is on.
    static void LightTick();
    static bool SoundOn();
};

}  // namespace sakanova
