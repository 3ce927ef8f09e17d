#pragma once
// What floats over the restaurant, drawn with ImGui from the game's interface model: the price
// panels over pay-to-open spots (picture, name, price or the free label; staff panels white or
// red with the video badge and their hold gauge), the guide arrows over what the script wants
// next or at the screen edge turned towards it, the thought bubbles of stations and customers,
// and the VIP and ship indicators. Placement comes from the game (canvas points of the
// 720 × 1280 layout); this only scales it to the window, and keeps what stands at the screen's
// edge out from under the top bar and the HUD's buttons. Pictures are the content's PNGs,
// loaded once as textures.
#include <string>

#include "app/desktop/HudLayout.h"
#include "app/desktop/TextureCache.h"
#include "engine/math/MathTypes.h"

struct ImDrawList;
struct ImVec2;

namespace sakanova {
class UIPay;
class UIIndicator;
}  // namespace sakanova

namespace sakanova::desktop {

class HudFont;

class WorldUiView {
  public:
    explicit WorldUiView(HudFont& font) : m_font(font) {}

    // Between ImGui::NewFrame and ImGui::Render, with the GL context current; `hud` is where
    // the top bar and the HUD's buttons stand.
    void Draw(const HudLayout& hud);

  private:
    void DrawPayPanel(ImDrawList* draw, const UIPay& panel);
    void DrawGuideArrow(ImDrawList* draw, const UIIndicator& arrow);
    void DrawIndicator(ImDrawList* draw, const UIIndicator& indicator);
    // A picture by its resource name ("Texture/Worker/Fishing"), centred on `at`, `size` points
    // wide; false when the picture cannot be had.
    bool Picture(ImDrawList* draw, const std::string& name, const ImVec2& at, float size);
    unsigned Texture(const std::string& name) { return m_textures.Get(name); }
    ImVec2 ToWindow(const engine::Vec2& canvasPoint) const;
    // How far an edge marker whose drawing spans `from`…`to` moves to stand clear of the HUD.
    ImVec2 ClearOfHud(const ImVec2& from, const ImVec2& to) const;
    // The window direction from `from` to what `marker` follows, or `otherwise`.
    ImVec2 Towards(const UIIndicator& marker, const ImVec2& from, const ImVec2& otherwise) const;
    void Text(ImDrawList* draw, const std::string& text, const ImVec2& centre, float size, unsigned colour);

    HudFont& m_font;
    float m_scale = 1.0f;
    engine::Vec2 m_canvas{720, 1280};
    HudLayout m_hud;
    TextureCache m_textures;
};

}  // namespace sakanova::desktop
