#pragma once
// The window's size: the game is laid out for a portrait 720 × 1280 phone screen, so the window
// opens at that size or, on a smaller screen, scaled down to fit with the same shape, and the
// interface scales with the window.
namespace sakanova::desktop {

struct WindowSize {
    int width = 0;
    int height = 0;
};

class WindowFit {
  public:
    static constexpr int kDesignWidth = 720;
    static constexpr int kDesignHeight = 1280;
    // Height left free for the window's title bar when the window is fitted to the screen.
    static constexpr int kTitleRoom = 40;

    // The window for a usable screen area of `usableWidth` × `usableHeight`; the design size
    // when the screen is unknown (0 or less).
    static WindowSize Fit(int usableWidth, int usableHeight);
    // How much the interface is scaled in a window of this size, 1 at the design size.
    static float InterfaceScale(float windowWidth, float windowHeight);
};

}  // namespace sakanova::desktop
