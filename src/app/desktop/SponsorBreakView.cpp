/*
 * Paints a full-window break with Dear ImGui while the ads service reports one, and draws nothing
 * otherwise. The time left and the progress are read afresh from the service on each call, so the
 * view keeps no countdown of its own. A press of the close button is only reported to the caller,
 * who has to act on it.
 */
#include "app/desktop/SponsorBreakView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <imgui.h>

#include "app/desktop/HudFont.h"
#include "engine/services/LocalAdsService.h"

namespace sakanova::desktop {

namespace {
constexpr const char* kHeading = "Sponsor break";
constexpr const char* kSponsor = "Hamanami Fish Market";
constexpr const char* kMessage = "Fresh tuna at dawn, every day of the year.";
constexpr const char* kRewardNote = "Watch to the end for your reward";
constexpr const char* kEarned = "Reward earned!";
constexpr const char* kClose = "Close";

// `y` is the top of the text in window coordinates. The font must be pushed before measuring,
// since CalcTextSize uses the current font; measured with another one, the line would sit off
// centre.
void Centered(ImFont* font, const std::string& text, float y, ImU32 colour) {
    ImGui::PushFont(font);
    const ImVec2 size = ImGui::CalcTextSize(text.c_str());
    ImGui::SetCursorPos(ImVec2((ImGui::GetWindowWidth() - size.x) * 0.5f, y));
    ImGui::PushStyleColor(ImGuiCol_Text, colour);
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopStyleColor();
    ImGui::PopFont();
}
}  // namespace

bool SponsorBreakView::Draw(const engine::LocalAdsService& ads) {
    if (!ads.Showing()) return false;
    // The fixed strings go to the font before any of them is measured or drawn.
    for (const char* t : {kHeading, kSponsor, kMessage, kRewardNote, kEarned, kClose}) m_font.AddText(t);
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    const float s = m_scale;
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(screen);
    // Begin reads the background colour and the border size, so both are pushed before it and
    // popped after End. Full opacity hides the game behind the break.
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0.05f, 0.09f, 0.16f, 1.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::Begin("##sponsorbreak", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoNav);

    // A sun rising over the sea: the sponsor's picture, drawn with shapes.
    ImDrawList* draw = ImGui::GetWindowDrawList();
    const ImVec2 centre(screen.x * 0.5f, screen.y * 0.42f);
    // Taken from the shorter side so the sun fits in both portrait and landscape: 115 pixels in a
    // 720 × 1280 window.
    const float radius = std::min(screen.x, screen.y) * 0.16f;
    draw->AddRectFilled(ImVec2(0, centre.y), ImVec2(screen.x, centre.y + radius * 1.2f),
                        IM_COL32(24, 78, 132, 255));
    draw->AddCircleFilled(centre, radius, IM_COL32(246, 164, 52, 255), 64);
    // The sea is painted a second time over the sun, now partly transparent, so the lower half
    // shows through faintly as if under water. At 1.2 radii high it covers that half completely.
    draw->AddRectFilled(ImVec2(0, centre.y), ImVec2(screen.x, centre.y + radius * 1.2f),
                        IM_COL32(24, 78, 132, 200));
    for (int i = 1; i <= 3; ++i) {
        // The waves lie 0.3, 0.6 and 0.9 radii below the horizon, inside the 1.2 radii of sea.
        const float y = centre.y + radius * 0.3f * static_cast<float>(i);
        draw->AddLine(ImVec2(screen.x * 0.2f, y), ImVec2(screen.x * 0.8f, y), IM_COL32(180, 220, 255, 120),
                      3.0f * s);
    }

    Centered(m_font.body(), kHeading, 90.0f * s, IM_COL32(170, 200, 230, 255));
    Centered(m_font.title(), kSponsor, screen.y * 0.2f, IM_COL32(255, 255, 255, 255));
    Centered(m_font.body(), kMessage, centre.y + radius * 1.4f, IM_COL32(235, 240, 250, 255));

    // Rounding up shows 4.2 seconds as 5 and keeps a 1 on screen until the time is really over, so
    // 0 appears together with the earned note. A negative remainder counts as 0.
    const double left = std::max(0.0, ads.BreakLeft());
    const std::string seconds = std::to_string(static_cast<int>(std::ceil(left)));
    m_font.AddText(seconds);
    Centered(m_font.title(), seconds, screen.y * 0.70f, IM_COL32(255, 214, 90, 255));
    Centered(m_font.body(), left > 0 ? kRewardNote : kEarned, screen.y * 0.70f + 90.0f * s,
             IM_COL32(210, 220, 235, 255));

    const float barWidth = std::min(screen.x * 0.8f, 640.0f * s);
    ImGui::SetCursorPos(ImVec2((screen.x - barWidth) * 0.5f, screen.y * 0.86f));
    // ImGui fills progress bars with the PlotHistogram colour.
    ImGui::PushStyleColor(ImGuiCol_PlotHistogram, ImVec4(1.0f, 0.78f, 0.25f, 1.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 12.0f * s);
    ImGui::ProgressBar(static_cast<float>(ads.BreakProgress()), ImVec2(barWidth, 24.0f * s), "");
    ImGui::PopStyleVar();
    ImGui::PopStyleColor();

    // The close button in the corner: always there, as the player may give up the reward.
    ImGui::PushFont(m_font.body());
    const ImVec2 button(150.0f * s, 56.0f * s);
    ImGui::SetCursorPos(ImVec2(screen.x - button.x - 24.0f * s, 24.0f * s));
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 12.0f * s);
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.25f, 0.30f, 0.40f, 0.9f));
    // ImGui does not show what follows ## but uses it for the button's id. The result is kept
    // until the end because the pops and End below must run even when the button was pressed.
    const bool close = ImGui::Button((std::string(kClose) + "##sponsorclose").c_str(), button);
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();
    ImGui::PopFont();

    ImGui::End();
    ImGui::PopStyleVar();
    ImGui::PopStyleColor();
    return close;
}

}  // namespace sakanova::desktop
