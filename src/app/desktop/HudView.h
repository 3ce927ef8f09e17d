#pragma once
// The interface drawn over the world with ImGui: the loading screen while the game or a
// stage loads, the top bar in play, and the floating movement stick while it is held.
#include "engine/math/MathTypes.h"

namespace sakanova::desktop {

class HudFont;

// Where the movement stick is drawn, in window coordinates (origin top-left).
struct StickView {
    bool shown = false;
    engine::Vec2 origin{0, 0};
    engine::Vec2 handle{0, 0};
    float radius = 0;
};

class HudView {
  public:
    explicit HudView(const HudFont& font) : m_font(font) {}

    // Puts the characters of every fixed text this view shows into the font atlas.
    static void RegisterTexts(HudFont& font);

    // Builds this frame's interface from the game's interface model; between ImGui::NewFrame
    // and ImGui::Render.
    void Draw(const StickView& stick);

  private:
    void DrawLoading(float gauge);
    void DrawInGame();
    void DrawStick(const StickView& stick);
    // Prices over spots and money over customers: every shown world text, through the scene's camera.
    void DrawWorldTexts();

    const HudFont& m_font;
};

}  // namespace sakanova::desktop
