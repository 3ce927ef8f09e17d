#pragma once
// Which synthesised effect answers a sound cue of the game. The game names its cues after what
// happens ("Catch", "Chop", "Drop", "Washing", "Cash", "Seat"); names are matched without
// regard to case, and a cue without an effect plays nothing.
#include <string>

namespace sakanova::desktop {

enum class CueTone { None, Pop, Coin, Whoosh };

class CueTones {
  public:
    static CueTone Of(const std::string& cue);
};

}  // namespace sakanova::desktop
