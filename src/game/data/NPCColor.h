#pragma once
// The two colours a figure's clothes are dyed with.
#include "engine/math/MathTypes.h"

namespace sakanova {

class NPCColor {
  public:
    engine::Vec4 MainColor{1, 1, 1, 1};
    engine::Vec4 HighlightColor{1, 1, 1, 1};
};

}  // namespace sakanova
