#pragma once
// The interface's screens are the game steps: the loading screen, or the restaurant in play.
#include "game/core/Enums.h"

namespace sakanova {

using UIType = GameStep;

}  // namespace sakanova
