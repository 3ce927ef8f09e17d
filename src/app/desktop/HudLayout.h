#pragma once
// Where the HUD's round buttons stand, in window pixels: a narrow column at the right edge just
// under the top bar, one button under another with its short label beneath it, sized from the
// 720 × 1280 layout with the window and never smaller than a small window still reads and taps.
// What floats over the world at the screen's edge is kept out of the top bar and that column
// (`KeepClear`), so nothing the player should see is drawn under a button.
#include <vector>

namespace sakanova::desktop {

struct HudBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float Width() const { return x1 - x0; }
    float Height() const { return y1 - y0; }
    bool Overlaps(const HudBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    HudBox Moved(float dx, float dy) const { return {x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
};

struct HudShift {
    float dx = 0, dy = 0;
};

class HudLayout {
  public:
    // Sizes on the layout.
    static constexpr float kTopBarHeight = 56.0f;
    static constexpr float kButton = 64.0f;  // the round button's diameter
    static constexpr float kMargin = 12.0f;  // from the screen's right edge and under the top bar
    static constexpr float kGap = 10.0f;     // between one button's label and the next button
    static constexpr float kLabelText = 18.0f;
    // Buttons and the top bar keep at least this share of their size in a small window.
    static constexpr float kMinScale = 0.72f;
    // No text, the labels included, is smaller than the body text at its smallest.
    static constexpr float kMinText = 22.0f * kMinScale;
    // A label wider than this many buttons is left out; the icon and the key letter remain.
    static constexpr float kWidestLabel = 1.7f;

    HudLayout() = default;
    // `buttons` shown in a `width` × `height` window at interface `scale`, their widest label
    // `labelWidth` pixels at LabelSize().
    HudLayout(float width, float height, float scale, int buttons, float labelWidth);

    float Unit() const { return m_unit; }  // pixels per layout pixel for the buttons
    float LabelSize() const;               // label text height in pixels
    int Count() const { return static_cast<int>(m_buttons.size()); }
    const HudBox& Button(int i) const { return m_buttons[i]; }
    // The strip under button `i` its label is centred in; empty when labels do not fit.
    HudBox Label(int i) const;
    bool LabelsShown() const { return m_labels; }
    HudBox TopBar() const { return {0, 0, m_width, m_topBar}; }
    // Every button with its label; empty without buttons.
    HudBox Column() const { return m_column; }

    // How far to move `item` (window pixels) the least so that it clears the top bar and the
    // column and stays on screen; no move when it is clear already or nowhere clear is near.
    HudShift KeepClear(const HudBox& item) const;

  private:
    float m_width = 0, m_height = 0, m_unit = 1, m_scale = 1, m_topBar = 0;
    bool m_labels = false;
    std::vector<HudBox> m_buttons;
    HudBox m_column;
};

}  // namespace sakanova::desktop
