#pragma once
// The sound cues and vibrations of the stations (a catch, a chop, a plate dropped, the
// washer), played through the platform's services and only when the player allows them.
#include <string>

namespace sakanova {

class StationSound {
  public:
    // Plays `cue` when sound is on; an empty cue or no audio device plays nothing.
    static void Play(const std::string& cue);
    // A vibration (a fish caught, a dish finished) when vibration is on.
    static void Vibrate();
};

}  // namespace sakanova
