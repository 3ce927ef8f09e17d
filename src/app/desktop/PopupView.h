#pragma once
// The HUD's buttons and every popup, drawn with ImGui from the game's interface model in the
// 720 × 1280 layout scaled to the window, with text and buttons kept readable in the smallest
// window. The HUD's buttons are round icons down the right edge (`HudLayout`), each with its key
// letter in a corner and a short label under it; boost's label is its state. Mouse and touch tap
// the buttons; the keyboard and the gamepad move a highlight over
// a popup's buttons (arrows or the pad's cross, Enter or A to press, Escape or B to go back)
// and the HUD's letters (T travel, O options, E staff, B boost) open what they name. Every
// tap goes to the model's button methods; nothing here decides what a button does.
#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "app/desktop/HudLayout.h"
#include "app/desktop/TextureCache.h"
#include "game/core/Enums.h"

struct ImVec2;

namespace sakanova::desktop {

class HudFont;

class PopupView {
  public:
    // Text is never drawn smaller than this share of the layout's size, however small the window.
    static constexpr float kMinTextScale = 0.72f;

    explicit PopupView(HudFont& font) : m_font(font) {}
    void SetScale(float scale) { m_scale = scale; }
    // The key and pad presses this view answers; call for every event while polling.
    void HandleEvent(const SDL_Event& e);
    // Between ImGui::NewFrame and ImGui::Render, after the HUD.
    void Draw();
    // A popup is shown: keys move its highlight instead of the boss.
    static bool Modal();
    // Where the top bar and the HUD's buttons stood in the last frame drawn.
    const HudLayout& Layout() const { return m_hudLayout; }

  private:
    enum class Command { Previous, Next, Confirm, Back, Travel, Option, Staff, Boost };
    // One pressable button of the shown popup, in highlight order.
    bool Button(const std::string& label, const ImVec2& size, bool primary = false);
    void DrawHudButtons();
    void DrawPopup(PopupType type);
    void DrawStageSelect();
    void DrawOption();
    void DrawEmployment();
    void DrawRating();
    void DrawEscape();
    void DrawIncome();
    bool Star(int index, bool filled, float size);
    void Title(const std::string& text);
    void CenteredLine(const std::string& text, float scale = 1.0f);
    float Unit() const;  // points per layout pixel for text and buttons
    std::string Word(int id);

    HudFont& m_font;
    TextureCache m_textures;
    HudLayout m_hudLayout;
    float m_scale = 1.0f;
    std::vector<Command> m_commands;
    PopupType m_shownPopup = PopupType::None;
    int m_focus = 0;
    int m_buttonCount = 0;  // buttons drawn so far this frame
    int m_lastButtonCount = 0;
    bool m_confirm = false;                        // Enter or A this frame: the highlighted button presses
    std::vector<std::function<void()>> m_actions;  // pressed this frame, run after drawing
};

}  // namespace sakanova::desktop
