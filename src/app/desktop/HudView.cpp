/*
 * Builds the HUD afresh each frame from the game's managers and the scene, keeping between frames
 * only the scale and the state of the money label's pop. Draw chooses between the loading screen
 * and the in-play picture, and lays the save warning over either. Things anchored in the world go
 * through the scene camera into ImGui's background list, beneath the windows; money, flying coins,
 * stick and warning go into the foreground list, where later calls cover earlier ones. Words come
 * from the game's language manager, or from a privately loaded table until that manager exists.
 */
#include "app/desktop/HudView.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <string>

#include <imgui.h>

#include "app/desktop/HudFont.h"
#include "engine/Engine.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/UILayer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/core/Function.h"
#include "game/core/GameManager.h"
#include "game/data/LoadLanguage.h"
#include "game/effects/Effect_Money.h"
#include "game/effects/Effect_MoneyScatter.h"
#include "game/save/UserDataManager.h"
#include "game/ui/LocalizeManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/WordIds.h"

namespace sakanova::desktop {

namespace {
// Sizes on the 720 × 1280 layout; scaled with the window.
constexpr float kTopBarHeight = 56.0f;
// The money coin's radius is multiplied by ReadableScale(), so it stops shrinking in small
// windows; the gauge and flying coin radii below follow m_scale all the way down.
constexpr float kCoinRadius = 14.0f;
constexpr float kGaugeRadius = 18.0f;
constexpr float kFlyingCoinRadius = 9.0f;
constexpr float kPopSeconds = 0.15f;
constexpr float kPi = 3.14159265f;

const ImVec4 kLoadingBackground(0.05f, 0.20f, 0.33f, 1.0f);
const ImVec4 kTopBar(0.06f, 0.16f, 0.26f, 1.0f);
const ImVec4 kGaugeFill(1.0f, 0.62f, 0.22f, 1.0f);
// Packed colours for the draw lists; the ImVec4 ones above go through PushStyleColor into ImGui's
// own widgets.
const ImU32 kCoinColor = IM_COL32(250, 196, 40, 255);
const ImU32 kCoinRim = IM_COL32(196, 132, 16, 255);
const ImU32 kRingBack = IM_COL32(20, 30, 40, 150);
const ImU32 kRingFill = IM_COL32(255, 158, 56, 255);

// These panels are scenery: they cannot be moved or resized, leave no trace in ImGui's settings
// file, and do not come in front of other windows when clicked.
constexpr ImGuiWindowFlags kPanelFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
    ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNav;

// The font is pushed before measuring because CalcTextSize uses the current font. y is measured
// from the top of the current window, so this must run between Begin and End.
void CenteredText(ImFont* font, const char* text, float y) {
    ImGui::PushFont(font);
    float w = ImGui::CalcTextSize(text).x;
    ImGui::SetCursorPos(ImVec2((ImGui::GetWindowWidth() - w) * 0.5f, y));
    ImGui::TextUnformatted(text);
    ImGui::PopFont();
}

// A world point as ImGui sees the window (origin top-left), through the camera; false behind it.
bool WorldToWindow(const engine::Camera& camera, const engine::Vec3& world, ImVec2* out,
                   float* depth = nullptr) {
    // x and y come back in drawable pixels and z as the distance in front of the camera. On
    // failure neither out nor depth is written, so callers must not read them.
    engine::Vec3 p = camera.WorldToScreenPoint(world);
    if (p.z <= camera.nearClip) return false;
    // The camera counts the drawable's pixels from the bottom; ImGui the window's points from the top.
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    // The floor of 1 avoids dividing by zero while the camera has no size. With a camera 1440
    // pixels wide in a 720 point window the factor is 0.5, so pixel 400 lands at point 200.
    float sx = screen.x / std::max(1.0f, camera.pixelSize.x),
          sy = screen.y / std::max(1.0f, camera.pixelSize.y);
    *out = ImVec2(p.x * sx, (camera.pixelSize.y - p.y) * sy);
    if (depth) *depth = p.z;
    return true;
}

// A point of the interface canvas (origin at the centre, y up) in the window.
ImVec2 CanvasToWindow(const engine::Vec2& canvasPoint, const engine::Vec2& canvasSize) {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    // On a 720 × 1280 canvas the point (-360, 640) gives 0 on both axes, the window's top-left
    // corner, and (0, 0) gives its middle. Both canvas sides must be non-zero.
    return ImVec2((canvasPoint.x / canvasSize.x + 0.5f) * screen.x,
                  (0.5f - canvasPoint.y / canvasSize.y) * screen.y);
}

// The backing is a full disc reaching out to the outer edge of the stroke, which is centred on
// radius. So the coloured arc never sticks out past it.
void Ring(ImDrawList* draw, ImVec2 centre, float radius, float fill, ImU32 colour, float thickness) {
    draw->AddCircleFilled(centre, radius + thickness * 0.5f, kRingBack, 32);
    fill = std::clamp(fill, 0.0f, 1.0f);
    // An empty gauge still shows its backing disc; only the arc is left out.
    if (fill <= 0) return;
    // Clockwise from twelve o'clock, like a clock hand.
    const float start = -kPi * 0.5f;
    // ImGui's y grows downwards, so growing angles turn clockwise. A fill of 0.25 runs from -90 to
    // 0 degrees, from twelve to three o'clock.
    draw->PathArcTo(centre, radius, start, start + fill * 2.0f * kPi, 32);
    draw->PathStroke(colour, 0, thickness);
}

// The language table as the desktop reads it for itself, for the loading screen that shows
// before the game has read it; none when it cannot be read (the game then stops with why).
const LoadLanguage* OwnTable() {
    // Loaded at most once and kept until the program ends, so the returned pointer stays valid
    // between frames.
    static std::unique_ptr<LoadLanguage> table;
    static bool tried = false;
    // The single attempt is not used up before the engine exists, so early callers get null and
    // later ones may still succeed. A failed load is not tried again.
    if (!tried && engine::Engine::Current()) {
        tried = true;
        auto t = std::make_unique<LoadLanguage>();
        // The table is handed over only after a successful load, so a non-null result is always a
        // loaded one.
        if (t->LoadTable()) table = std::move(t);
    }
    return table.get();
}

// A word of the language table in the language in use. check-content makes sure every word
// the interface shows is there in both languages.
std::string Text(int id) {
    if (LocalizeManager* loc = LocalizeManager::TryInstance()) return loc->GetText(id);
    // Until the language manager exists: the same choice it makes, from the device's language.
    const bool korean = engine::SystemLanguage() == "ko";
    // The first row with the id wins; an unknown id or an unreadable table gives an empty string,
    // which draws as nothing.
    if (const LoadLanguage* table = OwnTable())
        for (const LoadLanguage::Row& row : table->datas)
            if (row.ID == id) return korean ? row.KOR : row.ENG;
    return {};
}

// Takes the first enabled camera the scene lists. Null when there is no engine or no enabled
// camera, so callers must check.
const engine::Camera* SceneCamera() {
    auto* e = engine::Engine::Current();
    if (!e) return nullptr;
    for (engine::Camera* c : e->scene().FindObjectsOfType<engine::Camera>())
        if (c->enabled()) return c;
    return nullptr;
}
}  // namespace

// A false result leaves the font untouched. Calling again helps if the engine did not exist yet,
// but not after the table failed to load, since OwnTable tries only once.
bool HudView::RegisterTexts(HudFont& font) {
    const LoadLanguage* table = OwnTable();
    if (!table) return false;
    // Both languages: the Hangul of one and the Latin of the other are all the atlas needs.
    for (const LoadLanguage::Row& row : table->datas) {
        font.AddText(row.KOR);
        font.AddText(row.ENG);
    }
    return true;
}

// A missing UIManager counts as loading with an empty gauge, so something is on screen before the
// game's managers exist. The warning comes last on both paths to lie over everything else in the
// foreground list.
void HudView::Draw(const StickView& stick) {
    auto* ui = UIManager::TryInstance();
    if (!ui || ui->CurrentUI() == UIType::Loading) {
        DrawLoading(ui ? ui->LoadingGauge() : 0.0f);
        DrawSaveWarning();
        return;
    }
    DrawInGame();
    // With the interface switched off the stick still steers; only its picture is gone.
    if (ui->InterfaceShown()) DrawStick(stick);
    DrawSaveWarning();
}

void HudView::DrawSaveWarning() {
    // Shown for as long as the store owes records: it goes with the first write that succeeds.
    UserDataManager* user = UserDataManager::TryInstance();
    if (!user || !user->HasUnsavedProgress()) return;
    const std::string text = Text(WordIds::SaveWarning);
    m_font.AddText(text);
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    const float s = m_scale;
    ImFont* font = m_font.body();
    // A draw list takes an explicit text size, so the global scale that ImGui applies to window
    // text has to be multiplied in by hand.
    const float size = font->FontSize * ImGui::GetIO().FontGlobalScale;
    // The wrap width here must match the one given to AddText below; otherwise the lines would
    // break elsewhere and no longer fit the box.
    const ImVec2 textSize =
        font->CalcTextSizeA(size, screen.x - 40.0f * s, screen.x - 40.0f * s, text.c_str());
    // Uses the same bar height as DrawInGame, so the box clears the bar in small windows too. At a
    // scale of 0.5 the bar is 56 × 0.72 = 40.32 high and the box starts at 44.32.
    const float top = kTopBarHeight * ReadableScale() + 8.0f * s;
    // The box leaves 14 units beside the text and 8 above and below it, which is why its height is
    // the text's plus 16.
    const ImVec2 from(screen.x * 0.5f - textSize.x * 0.5f - 14.0f * s, top);
    const ImVec2 to(screen.x * 0.5f + textSize.x * 0.5f + 14.0f * s, top + textSize.y + 16.0f * s);
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    draw->AddRectFilled(from, to, IM_COL32(180, 36, 28, 230), 10.0f * s);
    draw->AddText(font, size, ImVec2(from.x + 14.0f * s, from.y + 8.0f * s), IM_COL32(255, 255, 255, 255),
                  text.c_str(), nullptr, screen.x - 40.0f * s);
}

// One panel fills the window. Its style pushes last until after End and are undone in matching
// number, as ImGui's style stacks must balance.
void HudView::DrawLoading(float gauge) {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    const float s = m_scale;
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(screen);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, kLoadingBackground);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::Begin("##loading", nullptr, kPanelFlags);
    // The temporary string lives until the whole call has finished, so the pointer stays valid
    // while the text is measured and drawn.
    CenteredText(m_font.title(), Text(WordIds::Title).c_str(), screen.y * 0.36f);

    // 70 percent of the window, but no more than 640 layout units: 504 in a window 720 wide at
    // scale 1, and 640 rather than 1344 in one 1920 wide.
    const float barWidth = std::min(screen.x * 0.7f, 640.0f * s);
    ImGui::SetCursorPos(ImVec2((screen.x - barWidth) * 0.5f, screen.y * 0.62f));
    ImGui::PushStyleColor(ImGuiCol_PlotHistogram, kGaugeFill);
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 12.0f * s);
    ImGui::ProgressBar(std::clamp(gauge, 0.0f, 1.0f), ImVec2(barWidth, 28.0f * s), "");
    ImGui::PopStyleVar();
    ImGui::PopStyleColor();
    CenteredText(m_font.body(), Text(WordIds::Loading).c_str(), screen.y * 0.62f + 44.0f * s);
    ImGui::End();
    ImGui::PopStyleVar();
    ImGui::PopStyleColor();
}

void HudView::DrawInGame() {
    auto* ui = UIManager::TryInstance();
    // With the interface off, the bar, the money, the gauges and the world texts all go; coins in
    // flight are still drawn.
    if (ui && !ui->InterfaceShown()) {
        DrawFlyingCoins();
        return;
    }
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    const float barHeight = kTopBarHeight * ReadableScale();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(screen.x, barHeight));
    // Opaque, so the money reads the same over any part of the restaurant.
    ImGui::PushStyleColor(ImGuiCol_WindowBg, kTopBar);
    ImGui::Begin("##topbar", nullptr, kPanelFlags);
    // Begin has already painted the background, so the colour can be dropped here without changing
    // the bar.
    ImGui::PopStyleColor();
    ImGui::PushFont(m_font.body());
    // Makes up for the floor in ReadableScale: the ratio is 1 above 0.72 and 1.44 at a scale of
    // 0.5. It must be set before the measuring below, and m_scale must not be zero.
    ImGui::SetWindowFontScale(ReadableScale() / m_scale);
    auto* gm = GameManager::TryInstance();
    std::string stage = Text(WordIds::StageLabel);
    // Replaces the three characters of the first placeholder in this local copy. A text without
    // one is shown as it is, and stage 1 stands in while there is no GameManager.
    if (size_t at = stage.find("{0}"); at != std::string::npos)
        stage.replace(at, 3, std::to_string(gm ? gm->CurrentStageNo : 1));
    const float lineH = ImGui::GetTextLineHeight();
    float w = ImGui::CalcTextSize(stage.c_str()).x;
    // Set from the right edge by the measured width, so the margin stays the same as the stage
    // number gains digits.
    ImGui::SetCursorPos(ImVec2(screen.x - w - 20 * ReadableScale(), barHeight * 0.5f - lineH * 0.5f));
    ImGui::TextUnformatted(stage.c_str());
    ImGui::PopFont();
    ImGui::End();

    DrawMoney();
    // Only what hangs on a world point needs the camera; without one the money and the coins are
    // still drawn. Gauges follow the texts so that rings cover them.
    if (const engine::Camera* camera = SceneCamera()) {
        DrawWorldTexts(*camera);
        DrawGauges(*camera);
    }
    DrawFlyingCoins();
}

// Each missing link, from the interface to its layer, skips the drawing and leaves the pop state
// alone. A refresh that happens meanwhile therefore pops on the first frame the counter is drawn
// again.
void HudView::DrawMoney() {
    auto* ui = UIManager::TryInstance();
    UIGlobal* global = ui && ui->UIGlobalShown() ? ui->uIGlobal() : nullptr;
    engine::Transform* target = global ? global->MoneyTarget() : nullptr;
    if (!target) return;
    auto* e = engine::Engine::Current();
    engine::UILayer* layer = e ? engine::UILayer::Global(e->scene()) : nullptr;
    if (!layer) return;
    // The counter is drawn where the game's coins fly to, so both always agree.
    engine::Vec2 canvasPoint =
        layer->LocalToCanvas(layer->transform()->InverseTransformPoint(target->position()));
    // The target's world position has by now gone into the layer's local space and on to its
    // canvas; this last step gives window points.
    ImVec2 coin = CanvasToWindow(canvasPoint, layer->canvasSize);

    if (global->PopCount() != m_lastPops) {
        // -1 means no count has been seen yet, so the first one is only remembered and the label
        // does not pop on first appearing.
        if (m_lastPops >= 0) m_popTime = 0;
        m_lastPops = global->PopCount();
    }
    // Starts at 1, past kPopSeconds, so the label rests until the first pop. The swell is half a
    // sine wave: 0.075 seconds in, it peaks at 1.18 times the size.
    m_popTime += ImGui::GetIO().DeltaTime;
    // The label swells a little and settles back on every exact refresh.
    float pop = m_popTime < kPopSeconds ? 1.0f + 0.18f * std::sin(m_popTime / kPopSeconds * kPi) : 1.0f;

    ImDrawList* draw = ImGui::GetForegroundDrawList();
    const float readable = ReadableScale();
    const float r = kCoinRadius * readable;
    draw->AddCircleFilled(coin, r, kCoinColor, 24);
    draw->AddCircle(coin, r, kCoinRim, 24, 3 * readable);
    std::string money = Function::GetMoneyString(global->curMoney);
    ImFont* font = m_font.body();
    // The pop is part of the size that is measured next, so the label stays centred on the coin's
    // height and grows to the right.
    float size = font->FontSize * ImGui::GetIO().FontGlobalScale * (readable / m_scale) * 1.15f * pop;
    ImVec2 textSize = font->CalcTextSizeA(size, FLT_MAX, 0, money.c_str());
    ImVec2 at(coin.x + r + 10 * readable, coin.y - textSize.y * 0.5f);
    // The shadow goes first, a point and a half down and right, so the white text covers it.
    draw->AddText(font, size, ImVec2(at.x + 1.5f, at.y + 1.5f), IM_COL32(0, 0, 0, 160), money.c_str());
    draw->AddText(font, size, at, IM_COL32(255, 255, 255, 255), money.c_str());
}

void HudView::DrawGauges(const engine::Camera& camera) {
    auto* e = engine::Engine::Current();
    auto* ui = UIManager::TryInstance();
    if (!e || !ui) return;
    ImDrawList* draw = ImGui::GetBackgroundDrawList();
    const float r = kGaugeRadius * m_scale;
    const UIInteraction& gauge = ui->uIInteraction();
    // The ring needs both an active gauge and a target to follow, and is skipped when the raised
    // point is not in front of the camera.
    if (gauge.Active())
        if (engine::Transform* boss = gauge.Target()) {
            ImVec2 at;
            if (WorldToWindow(camera, boss->position() + engine::Vec3(0, UIInteraction::kHeight, 0), &at))
                Ring(draw, at, r, gauge.Fill(), kRingFill, 6 * m_scale);
        }
}

// Finds the coins by searching the scene each frame, so no list has to be kept as they come and
// go. They take the same path to the window as DrawMoney's coin, so they arrive exactly on it.
void HudView::DrawFlyingCoins() {
    auto* e = engine::Engine::Current();
    if (!e) return;
    engine::UILayer* layer = engine::UILayer::Global(e->scene());
    if (!layer) return;
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    const float r = kFlyingCoinRadius * m_scale;
    auto coinAt = [&](const engine::Transform* t) {
        engine::Vec2 p = layer->LocalToCanvas(layer->transform()->InverseTransformPoint(t->position()));
        ImVec2 at = CanvasToWindow(p, layer->canvasSize);
        draw->AddCircleFilled(at, r, kCoinColor, 16);
        draw->AddCircle(at, r, kCoinRim, 16, 2 * m_scale);
    };
    for (const Effect_Money* coin : e->scene().FindObjectsOfType<Effect_Money>()) coinAt(coin->transform());
    for (const Effect_MoneyScatter* coin : e->scene().FindObjectsOfType<Effect_MoneyScatter>())
        if (coin->curProcessTime >= 0) coinAt(coin->transform());  // a delayed coin has not burst out yet
}

void HudView::DrawWorldTexts(const engine::Camera& camera) {
    auto* e = engine::Engine::Current();
    if (!e) return;
    ImDrawList* draw = ImGui::GetBackgroundDrawList();
    ImFont* font = m_font.body();
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    for (const engine::WorldText* t : e->scene().FindObjectsOfType<engine::WorldText>()) {
        // Checked first, so hidden or empty texts cost no projection or measuring.
        if (!t->visible || !t->enabled() || t->text.empty()) continue;
        ImVec2 at;
        float depth = 0;
        if (!WorldToWindow(camera, t->transform()->position() + t->CurrentOffset(), &at, &depth)) continue;
        // Points per world unit at this depth, from the vertical field of view.
        float perUnit = screen.y / (2.0f * depth * std::tan(camera.fieldOfView * 0.5f * engine::kDeg2Rad));
        // In a window 1280 high with a 60 degree view, a unit at depth 10 spans about 111 points,
        // so a font size of 0.3 gives about 33. At depth 50 it would be under 7 and is raised to
        // 10 at scale 1, to stay legible.
        float size = std::clamp(t->fontSize * perUnit, 10.0f * m_scale, 64.0f * m_scale);
        ImVec2 textSize = font->CalcTextSizeA(size, FLT_MAX, 0, t->text.c_str());
        // Moves from the projected point to the text's top-left corner, so the text is centred on
        // the point.
        at = ImVec2(at.x - textSize.x * 0.5f, at.y - textSize.y * 0.5f);
        // The text's own fade and its colour's alpha multiply. The shadow uses the result too, so
        // both fade together: at 0.5 the shadow's alpha is 80.
        float alpha = std::clamp(t->CurrentAlpha() * t->color.a, 0.0f, 1.0f);
        ImU32 shadow = IM_COL32(0, 0, 0, static_cast<int>(160 * alpha));
        ImU32 colour = ImGui::ColorConvertFloat4ToU32(ImVec4(t->color.r, t->color.g, t->color.b, alpha));
        draw->AddText(font, size, ImVec2(at.x + 1.5f, at.y + 1.5f), shadow, t->text.c_str());
        draw->AddText(font, size, at, colour, t->text.c_str());
    }
}

// Positions and radius are already in window coordinates, so m_scale is not applied again. The
// handle is drawn last to lie on the disc.
void HudView::DrawStick(const StickView& stick) {
    if (!stick.shown) return;
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    const ImVec2 o(stick.origin.x, stick.origin.y), h(stick.handle.x, stick.handle.y);
    draw->AddCircleFilled(o, stick.radius, IM_COL32(255, 255, 255, 50), 48);
    draw->AddCircle(o, stick.radius, IM_COL32(255, 255, 255, 140), 48, 3);
    draw->AddCircleFilled(h, stick.radius * 0.45f, IM_COL32(255, 255, 255, 170), 32);
}

}  // namespace sakanova::desktop
