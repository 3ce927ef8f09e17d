#pragma once
// The sponsor break: the desktop's rewarded video. It covers the whole window while the game
// stands still, with the sponsor's message, the seconds left, a progress bar and a close
// button; closing before the end forfeits the reward. The countdown itself is the provider's.
namespace sakanova::engine {
class LocalAdsService;
}

namespace sakanova::desktop {

class HudFont;

class SponsorBreakView {
  public:
    explicit SponsorBreakView(HudFont& font) : m_font(font) {}
    void SetScale(float scale) { m_scale = scale; }
    // Draws the break while the provider shows one; between ImGui::NewFrame and ImGui::Render.
    // Returns true when the player pressed the close button this frame.
    bool Draw(const engine::LocalAdsService& ads);

  private:
    HudFont& m_font;
    float m_scale = 1.0f;
};

}  // namespace sakanova::desktop
