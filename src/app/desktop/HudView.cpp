#include "app/desktop/HudView.h"

#include <cfloat>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Camera.h"
#include "game/core/Function.h"
#include "game/save/UserDataManager.h"

#include <algorithm>
#include <string>

#include <imgui.h>

#include "app/desktop/HudFont.h"
#include "game/core/GameManager.h"
#include "game/ui/UIManager.h"

namespace sakanova::desktop {

namespace {
constexpr const char* kTitle = "Sakanova";
constexpr const char* kLoadingCaption = "불러오는 중… Loading";
constexpr const char* kMoneyPlaceholder = "--";
constexpr float kTopBarHeight = 56.0f;

const ImVec4 kLoadingBackground(0.05f, 0.20f, 0.33f, 1.0f);
const ImVec4 kGaugeFill(1.0f, 0.62f, 0.22f, 1.0f);
const ImU32 kCoinColor = IM_COL32(250, 196, 40, 255);
const ImU32 kCoinRim = IM_COL32(196, 132, 16, 255);

constexpr ImGuiWindowFlags kPanelFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
    ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNav;

void CenteredText(ImFont* font, const char* text, float y) {
    ImGui::PushFont(font);
    float w = ImGui::CalcTextSize(text).x;
    ImGui::SetCursorPos(ImVec2((ImGui::GetWindowWidth() - w) * 0.5f, y));
    ImGui::TextUnformatted(text);
    ImGui::PopFont();
}
}  // namespace

void HudView::RegisterTexts(HudFont& font) {
    for (const char* text : {kTitle, kLoadingCaption, kMoneyPlaceholder}) font.AddText(text);
}

void HudView::Draw(const StickView& stick) {
    auto* ui = UIManager::TryInstance();
    if (!ui || ui->CurrentUI() == UIType::Loading) {
        DrawLoading(ui ? ui->LoadingGauge() : 0.0f);
        return;
    }
    DrawInGame();
    DrawStick(stick);
}

void HudView::DrawLoading(float gauge) {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(screen);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, kLoadingBackground);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::Begin("##loading", nullptr, kPanelFlags);
    CenteredText(m_font.title(), kTitle, screen.y * 0.36f);

    const float barWidth = std::min(screen.x * 0.6f, 640.0f);
    ImGui::SetCursorPos(ImVec2((screen.x - barWidth) * 0.5f, screen.y * 0.62f));
    ImGui::PushStyleColor(ImGuiCol_PlotHistogram, kGaugeFill);
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 12.0f);
    ImGui::ProgressBar(std::clamp(gauge, 0.0f, 1.0f), ImVec2(barWidth, 28.0f), "");
    ImGui::PopStyleVar();
    ImGui::PopStyleColor();
    CenteredText(m_font.body(), kLoadingCaption, screen.y * 0.62f + 44.0f);
    ImGui::End();
    ImGui::PopStyleVar();
    ImGui::PopStyleColor();
}

void HudView::DrawInGame() {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(screen.x, kTopBarHeight));
    ImGui::SetNextWindowBgAlpha(0.35f);
    ImGui::Begin("##topbar", nullptr, kPanelFlags);
    ImGui::PushFont(m_font.body());

    // Money: the coin and the saved amount in the game's short form (1.2K, 3.4M).
    const float midY = kTopBarHeight * 0.5f;
    ImVec2 origin = ImGui::GetWindowPos();
    ImDrawList* draw = ImGui::GetWindowDrawList();
    draw->AddCircleFilled(ImVec2(origin.x + 28, origin.y + midY), 14, kCoinColor);
    draw->AddCircle(ImVec2(origin.x + 28, origin.y + midY), 14, kCoinRim, 0, 3);
    const float lineH = ImGui::GetTextLineHeight();
    ImGui::SetCursorPos(ImVec2(52, midY - lineH * 0.5f));
    auto* user = UserDataManager::TryInstance();
    std::string money = user ? Function::GetMoneyString(user->Money()) : kMoneyPlaceholder;
    ImGui::TextUnformatted(money.c_str());

    auto* gm = GameManager::TryInstance();
    std::string stage = "Stage " + std::to_string(gm ? gm->CurrentStageNo : 1);
    float w = ImGui::CalcTextSize(stage.c_str()).x;
    ImGui::SetCursorPos(ImVec2(screen.x - w - 20, midY - lineH * 0.5f));
    ImGui::TextUnformatted(stage.c_str());
    ImGui::PopFont();
    ImGui::End();
    DrawWorldTexts();
}

void HudView::DrawWorldTexts() {
    auto* e = engine::Engine::Current();
    if (!e) return;
    const engine::Camera* camera = e->scene().FindObjectOfType<engine::Camera>();
    if (!camera) return;
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImDrawList* draw = ImGui::GetBackgroundDrawList();
    ImFont* font = m_font.body();
    for (const engine::WorldText* t : e->scene().FindObjectsOfType<engine::WorldText>()) {
        if (!t->visible || !t->enabled() || t->text.empty()) continue;
        engine::Vec3 world = t->transform()->position() + t->CurrentOffset();
        engine::Vec3 p = camera->WorldToScreenPoint(world);
        if (p.z <= camera->nearClip) continue;  // behind the camera
        // Pixels per world unit at this depth, from the vertical field of view.
        float pxPerUnit =
            camera->pixelSize.y / (2.0f * p.z * std::tan(camera->fieldOfView * 0.5f * engine::kDeg2Rad));
        float size = std::clamp(t->fontSize * pxPerUnit, 10.0f, 64.0f);
        // The camera's pixels may differ from ImGui's logical size on high-density screens.
        float sx = screen.x / std::max(1.0f, camera->pixelSize.x),
              sy = screen.y / std::max(1.0f, camera->pixelSize.y);
        ImVec2 textSize = font->CalcTextSizeA(size, FLT_MAX, 0, t->text.c_str());
        ImVec2 at(p.x * sx - textSize.x * 0.5f, (camera->pixelSize.y - p.y) * sy - textSize.y * 0.5f);
        float alpha = std::clamp(t->CurrentAlpha() * t->color.a, 0.0f, 1.0f);
        ImU32 shadow = IM_COL32(0, 0, 0, static_cast<int>(160 * alpha));
        ImU32 colour = ImGui::ColorConvertFloat4ToU32(ImVec4(t->color.r, t->color.g, t->color.b, alpha));
        draw->AddText(font, size, ImVec2(at.x + 1.5f, at.y + 1.5f), shadow, t->text.c_str());
        draw->AddText(font, size, at, colour, t->text.c_str());
    }
}

void HudView::DrawStick(const StickView& stick) {
    if (!stick.shown) return;
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    const ImVec2 o(stick.origin.x, stick.origin.y), h(stick.handle.x, stick.handle.y);
    draw->AddCircleFilled(o, stick.radius, IM_COL32(255, 255, 255, 50), 48);
    draw->AddCircle(o, stick.radius, IM_COL32(255, 255, 255, 140), 48, 3);
    draw->AddCircleFilled(h, stick.radius * 0.45f, IM_COL32(255, 255, 255, 170), 32);
}

}  // namespace sakanova::desktop
