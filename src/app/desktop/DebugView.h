#pragma once
// The developer panel drawn with ImGui from the game's panel model: its buttons in a column on
// the right edge, the log window, and the frame-rate and play-time overlays in the top-left
// corner. Taps go back to the model's `Press`; nothing here decides what a button does.

namespace sakanova::desktop {

class HudFont;

class DebugView {
  public:
    explicit DebugView(HudFont& font) : m_font(font) {}
    void SetScale(float scale) { m_scale = scale; }
    // Between ImGui::NewFrame and ImGui::Render, after the HUD.
    void Draw();

  private:
    void DrawPanel();
    void DrawLogWindow();
    void DrawOverlays();

    HudFont& m_font;
    float m_scale = 1.0f;
};

}  // namespace sakanova::desktop
