#pragma once
// The interface drawn over the world with ImGui: the loading screen while the game or a
// stage loads; in play the top bar with the money counter, the boss's interaction gauge, the
// hold gauges of staff pay panels, coins flying on the interface, world texts, the floating
// movement stick while it is held, and a lasting warning while progress cannot be saved.
// Everything is read from the game's interface model and the save manager; the HUD's buttons
// and the popups are PopupView's.
#include "engine/math/MathTypes.h"

struct ImVec2;

namespace sakanova::engine {
class Camera;
}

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
    explicit HudView(HudFont& font) : m_font(font) {}

    // Puts the characters of every text of the language table, in both languages, into the
    // font atlas; false while the table is not read yet.
    static bool RegisterTexts(HudFont& font);

    // The interface's size against the phone layout it was made for (1 at 720 × 1280).
    void SetScale(float scale) { m_scale = scale; }
    // The top bar and the money keep at least this share of their layout size in a small window.
    float ReadableScale() const { return m_scale > 0.72f ? m_scale : 0.72f; }

    // Builds this frame's interface from the game's interface model; between ImGui::NewFrame
    // and ImGui::Render.
    void Draw(const StickView& stick);

  private:
    void DrawLoading(float gauge);
    void DrawInGame();
    void DrawMoney();
    // The boss's gauge and the staff panels' hold gauges: rings over what they follow.
    void DrawGauges(const engine::Camera& camera);
    // Coins on the interface layer, flying to the money counter or from it to a pay spot.
    void DrawFlyingCoins();
    // A red line under the top bar while progress made in play is not in the store.
    void DrawSaveWarning();
    void DrawStick(const StickView& stick);
    // Prices over spots and money over customers: every shown world text, through the scene's camera.
    void DrawWorldTexts(const engine::Camera& camera);

    HudFont& m_font;
    float m_scale = 1.0f;
    int m_lastPops = -1;
    float m_popTime = 1.0f;  // seconds since the money label last popped
};

}  // namespace sakanova::desktop
