/*
 * Derives the window size and the interface scale from the same design size, each time taking the
 * tighter of the two directions so that nothing is cut off.
 */
#include "app/desktop/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace sakanova::desktop {

WindowSize WindowFit::Fit(int usableWidth, int usableHeight) {
    if (usableWidth <= 0 || usableHeight <= 0) return {kDesignWidth, kDesignHeight};
    double room = std::max(1, usableHeight - kTitleRoom);
    // On 1920 × 1080 the height decides: (1080 - 40) / 1280 = 0.8125, which gives 585 × 1040. The
    // 1.0 stops a large screen from enlarging the window.
    double scale = std::min({1.0, static_cast<double>(usableWidth) / kDesignWidth, room / kDesignHeight});
    int w = std::max(1, static_cast<int>(std::lround(kDesignWidth * scale)));
    int h = std::max(1, static_cast<int>(std::lround(kDesignHeight * scale)));
    return {w, h};
}

float WindowFit::InterfaceScale(float windowWidth, float windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return 1.0f;
    // Unlike `Fit` this may exceed 1: a 1440 × 2560 window gives 2.
    return std::min(windowWidth / kDesignWidth, windowHeight / kDesignHeight);
}

}  // namespace sakanova::desktop
