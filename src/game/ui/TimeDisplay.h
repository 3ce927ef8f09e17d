#pragma once
// The play-time overlay of the developer panel: how long the player has played, as
// hours:minutes:seconds under the frame-rate line.
#include <string>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

namespace sakanova {

class TimeDisplay : public engine::Component {
    SAKANOVA_COMPONENT(TimeDisplay)
  public:
    static constexpr engine::Vec4 kColor{0, 0, 0.5f, 1};

    // The analytics play time, "01:02:03".
    std::string Text() const;
    static std::string Format(double seconds);
    // Screen height / 50, in whole pixels; the label starts one font size down and is two high.
    static int FontSize(int screenHeight) { return screenHeight / 50; }
};

}  // namespace sakanova
