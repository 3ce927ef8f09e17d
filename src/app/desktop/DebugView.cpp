/*
 * Draws the developer tools anew each ImGui frame from state held by the game. Draw puts the
 * overlays up first, then the panel and the log window if the UIDebug model says they are visible.
 * Both windows send their buttons through ModelButton, which reads look and label from the model
 * and reports a tap with Press. The view itself keeps only the font and the scale.
 */
#include "app/desktop/DebugView.h"

#include <string>

#include <imgui.h>

#include "app/desktop/HudFont.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameManager.h"
#include "game/ui/FPSDisplay.h"
#include "game/ui/TimeDisplay.h"
#include "game/ui/UIManager.h"

namespace sakanova::desktop {

namespace {
using B = UIDebug::ButtonType;

// The panel's layout, top to bottom; the log window's own buttons sit in the window.
constexpr B kPanelButtons[] = {B::close,  B::uiOnOff, B::money,      B::fps,      B::time,
                               B::ads,    B::ABTest,  B::Mediation,  B::NextStep, B::TimeScale,
                               B::Camera, B::Light,   B::DebugOnOff, B::DebugOn};
// DrawLogWindow divides its width by three to fit these in one row, so a change in their number
// must be made there too.
constexpr B kLogButtons[] = {B::DebugLog, B::ErrorLog, B::DebugExit};
constexpr float kButtonWidth = 150.0f, kButtonHeight = 40.0f;

ImVec4 ToIm(const engine::Vec4& c) {
    return ImVec4(c.r, c.g, c.b, c.a);
}

// One model button: hidden, nearly invisible or black with a white label as the model says.
void ModelButton(UIDebug& panel, B type, const ImVec2& size) {
    const UIDebug::Button& b = panel.button(type);
    // Nothing is submitted for a hidden button, so in the panel's column the next one moves up
    // into its place.
    if (!b.exists || !b.shown) return;
    ImVec4 colour = ToIm(b.color);
    ImGui::PushStyleColor(ImGuiCol_Button, colour);
    // Hovering brightens the colour but keeps its alpha, so a nearly invisible button does not
    // light up under the pointer.
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered,
                          ImVec4(colour.x + 0.25f, colour.y + 0.25f, colour.z + 0.25f, colour.w));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, ImVec4(0.35f, 0.35f, 0.35f, colour.w));
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1, 1, 1, 1));
    // ImGui shows only what stands before "##" but uses the whole string as the identity. The type
    // number keeps buttons apart when labels are hidden or equal: a hidden label with type value 3
    // gives "##debug3".
    const std::string id =
        (b.labelShown ? b.label : std::string()) + "##debug" + std::to_string(static_cast<int>(type));
    if (ImGui::Button(id.c_str(), size)) panel.Press(type);
    // Must equal the number of colours pushed above.
    ImGui::PopStyleColor(4);
}
}  // namespace

void DebugView::Draw() {
    // Comes before the checks below, so the overlays need no UIManager and also show during
    // loading.
    DrawOverlays();
    auto* ui = UIManager::TryInstance();
    if (!ui || ui->CurrentUI() == UIType::Loading) return;
    if (ui->uIDebug().visible) DrawPanel();
    // The flags are read again here, so a press handled in DrawPanel that changes them already
    // counts in this frame.
    if (ui->uIDebug().visible && ui->uIDebug().debugPopup) DrawLogWindow();
}

void DebugView::DrawPanel() {
    UIDebug& panel = UIManager::instance()->uIDebug();
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    const float s = m_scale;
    const ImVec2 button(kButtonWidth * s, kButtonHeight * s);
    // The position is the window's left edge: on a screen 1080 wide at scale 1 it is 1080 - 150 -
    // 16 = 914.
    ImGui::SetNextWindowPos(ImVec2(screen.x - button.x - 16 * s, 70 * s));
    ImGui::SetNextWindowBgAlpha(0.0f);
    ImGui::Begin("##debugpanel", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoBackground);
    ImGui::PushFont(m_font.body());
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 8.0f * s);
    for (B type : kPanelButtons) ModelButton(panel, type, button);
    ImGui::PopStyleVar();
    ImGui::PopFont();
    // ImGui wants End after every Begin, whatever Begin returned.
    ImGui::End();
}

void DebugView::DrawLogWindow() {
    UIDebug& panel = UIManager::instance()->uIDebug();
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    const float s = m_scale;
    const ImVec2 size(screen.x * 0.9f, screen.y * 0.5f);
    // Leaves 5% of the width free on each side and covers the height from 30% to 80%.
    ImGui::SetNextWindowPos(ImVec2((screen.x - size.x) * 0.5f, screen.y * 0.3f));
    ImGui::SetNextWindowSize(size);
    // Pushed before Begin, which paints the background with it, and popped only after End.
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0, 0, 0, 0.85f));
    ImGui::Begin("##debuglog", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
    ImGui::PushFont(m_font.body());
    // The 12 scaled units taken off leave room for spacing: a window 972 wide at scale 1 gives
    // buttons of 312.
    const ImVec2 button(size.x / 3 - 12 * s, kButtonHeight * s);
    for (size_t i = 0; i < std::size(kLogButtons); ++i) {
        if (i > 0) ImGui::SameLine();
        ModelButton(panel, kLogButtons[i], button);
    }
    // A size of 0, 0 takes the rest of the window, so the text scrolls in its own area while the
    // buttons stay put.
    ImGui::BeginChild("##debuglogtext", ImVec2(0, 0), false, ImGuiWindowFlags_HorizontalScrollbar);
    ImGui::PushStyleColor(ImGuiCol_Text, ToIm(panel.debugTextColor));
    // Printed without formatting, so percent signs in the log come out as they are.
    ImGui::TextUnformatted(panel.debugText.c_str(), panel.debugText.c_str() + panel.debugText.size());
    ImGui::PopStyleColor();
    // The newest line stays in sight while the reader is at the bottom.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
    ImGui::EndChild();
    ImGui::PopFont();
    ImGui::End();
    ImGui::PopStyleColor();
}

void DebugView::DrawOverlays() {
    GameManager* gm = GameManager::TryInstance();
    if (!gm) return;
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    const int height = static_cast<int>(screen.y);
    // This list paints over all windows and needs no Begin, so font and size are passed with each
    // text.
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    ImFont* font = m_font.body();
    if (const FPSDisplay* fps = gm->gameObject()->GetComponent<FPSDisplay>(); fps && fps->enabled()) {
        const std::string text = fps->Text();
        draw->AddText(font, static_cast<float>(FPSDisplay::FontSize(height)), ImVec2(0, 0),
                      ImGui::ColorConvertFloat4ToU32(ToIm(FPSDisplay::kColor)), text.c_str());
    }
    if (const TimeDisplay* time = gm->gameObject()->GetComponent<TimeDisplay>(); time && time->enabled()) {
        // The text starts its own font size down, so it keeps the second row even when the frame
        // rate is off.
        const int size = TimeDisplay::FontSize(height);
        const std::string text = time->Text();
        draw->AddText(font, static_cast<float>(size), ImVec2(0, static_cast<float>(size)),
                      ImGui::ColorConvertFloat4ToU32(ToIm(TimeDisplay::kColor)), text.c_str());
    }
}

}  // namespace sakanova::desktop
