#pragma once
// The frame-rate overlay of the developer panel: the frame time smoothed over roughly the last
// ten frames, as milliseconds and frames per second in the top-left corner.
#include <string>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

namespace sakanova {

class FPSDisplay : public engine::Component {
    SAKANOVA_COMPONENT(FPSDisplay)
  public:
    static constexpr float kSmoothing = 0.1f;
    static constexpr engine::Vec4 kColor{0, 0, 0.5f, 1};

    float deltaTime = 0;

    // Follows the real frame time, so a changed time scale does not change the reading.
    void Update() override;
    // "16.7 ms (60 fps)".
    std::string Text() const;
    // Screen height × 2 / 100, in whole pixels.
    static int FontSize(int screenHeight) { return screenHeight * 2 / 100; }
};

}  // namespace sakanova
