/*
 * Paints the markers that float over the game world into ImGui's background draw list. Draw first
 * stores the HUD layout, the window scale and the canvas size in members; the other methods read
 * these, so their results hold only once Draw has set them for the frame. It then walks three
 * controllers' use lists and hands each live entry to the drawer for its kind, later groups
 * covering earlier ones. Each drawer turns the entry's canvas point into window pixels with
 * ToWindow. Indicators and arrows at the screen edge are also shifted by ClearOfHud and aimed
 * again by Towards.
 */
#include "app/desktop/WorldUiView.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include <imgui.h>

#include "app/desktop/HudFont.h"
#include "app/desktop/WindowFit.h"
#include "engine/scene/GameObject.h"
#include "game/ui/UIFollow.h"
#include "game/ui/UIGuideController.h"
#include "game/ui/UIIndicatorController.h"
#include "game/ui/UIIndicatorShip.h"
#include "game/ui/UIIndicatorThink.h"
#include "game/ui/UIIndicatorVIP.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPayController.h"
#include "game/ui/UIPayInteraction.h"
#include "game/ui/UIPayWorker.h"
#include "game/ui/WordIds.h"

namespace sakanova::desktop {

namespace {
// Sizes on the 720 × 1280 layout, scaled with the window; text never shrinks below what a
// small window still reads.
constexpr float kPanelPicture = 76.0f;
constexpr float kBadge = 34.0f;
constexpr float kPriceText = 28.0f;
constexpr float kNameText = 22.0f;
// Lower limit in window pixels, applied after scaling: at scale 0.5 a name would be 11 high and is
// drawn at 14.
constexpr float kMinText = 14.0f;
constexpr float kArrowLength = 78.0f;
constexpr float kArrowWidth = 58.0f;
constexpr float kBubbleRadius = 42.0f;
constexpr float kPi = 3.14159265f;

const ImU32 kPanelBack = IM_COL32(18, 32, 48, 215);
const ImU32 kPanelRim = IM_COL32(255, 255, 255, 90);
const ImU32 kWhite = IM_COL32(255, 255, 255, 255);
const ImU32 kShadow = IM_COL32(0, 0, 0, 170);
const ImU32 kFree = IM_COL32(120, 235, 130, 255);
const ImU32 kCoin = IM_COL32(250, 196, 40, 255);
const ImU32 kCoinRim = IM_COL32(196, 132, 16, 255);
const ImU32 kArrowFill = IM_COL32(255, 206, 40, 255);
const ImU32 kArrowRim = IM_COL32(150, 70, 10, 255);
const ImU32 kHoldFill = IM_COL32(110, 220, 120, 255);
const ImU32 kGaugeBack = IM_COL32(20, 30, 40, 170);
const ImU32 kGaugeFill = IM_COL32(255, 158, 56, 255);

ImVec2 Add(ImVec2 a, ImVec2 b) {
    return ImVec2(a.x + b.x, a.y + b.y);
}
ImVec2 Mul(ImVec2 a, float s) {
    return ImVec2(a.x * s, a.y * s);
}

// The null test has to come first, as the other two go through the pointer. An entry that is
// inactive or has no target is passed over, so the drawers can count on a target when they start.
bool Alive(const UIFollow* f) {
    return f && f->gameObject()->activeInHierarchy() && f->Target();
}

// A gauge bar under an indicator.
void Bar(ImDrawList* draw, ImVec2 centre, float width, float height, float fill, ImU32 colour) {
    ImVec2 from(centre.x - width * 0.5f, centre.y - height * 0.5f),
        to(centre.x + width * 0.5f, centre.y + height * 0.5f);
    draw->AddRectFilled(from, to, kGaugeBack, height * 0.5f);
    // A gauge outside 0 to 1 stays within its bar: 1.3 draws as full. At 0 the coloured part is
    // left out and only the dark back shows.
    fill = std::clamp(fill, 0.0f, 1.0f);
    if (fill > 0) draw->AddRectFilled(from, ImVec2(from.x + width * fill, to.y), colour, height * 0.5f);
}
}  // namespace

// Canvas points have their origin in the middle with y upwards, window points at the top left with
// y downwards, hence the two halves and the flipped y. On a 720 × 1280 canvas in a 360 × 640
// window, (180, 320) gives x = (0.25 + 0.5) × 360 = 270 and y = (0.5 - 0.25) × 640 = 160.
ImVec2 WorldUiView::ToWindow(const engine::Vec2& p) const {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    return ImVec2((p.x / m_canvas.x + 0.5f) * screen.x, (0.5f - p.y / m_canvas.y) * screen.y);
}

// A result of (0, 0) means the box may stay where it is; callers test for exactly that before
// aiming a marker again.
ImVec2 WorldUiView::ClearOfHud(const ImVec2& from, const ImVec2& to) const {
    HudShift d = m_hud.KeepClear({from.x, from.y, to.x, to.y});
    return ImVec2(d.dx, d.dy);
}

bool WorldUiView::Picture(ImDrawList* draw, const std::string& name, const ImVec2& at, float size) {
    if (name.empty()) return false;
    unsigned id = Texture(name);
    if (!id) return false;
    ImVec2 half(size * 0.5f, size * 0.5f);
    // The texture number is widened to pointer size before the cast, since an unsigned is narrower
    // than a pointer on 64-bit systems.
    draw->AddImage(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(id)),
                   ImVec2(at.x - half.x, at.y - half.y), Add(at, half));
    return true;
}

void WorldUiView::Text(ImDrawList* draw, const std::string& text, const ImVec2& centre, float size,
                       unsigned colour) {
    if (text.empty()) return;
    m_font.AddText(text);
    ImFont* font = m_font.body();
    ImVec2 ts = font->CalcTextSizeA(size, FLT_MAX, 0, text.c_str());
    // Whole pixels keep the glyph edges sharp; a centred text would otherwise often start on a
    // half pixel.
    ImVec2 at(std::floor(centre.x - ts.x * 0.5f), std::floor(centre.y - ts.y * 0.5f));
    // A dark outline all round: the words read on the world, on cards and on pictures alike.
    const float o = std::max(1.0f, size / 16.0f);
    // Five shadow copies go down first: left, right, up, down and one towards the lower right. The
    // coloured text must come after them or they would cover it.
    for (ImVec2 d : {ImVec2(-o, 0), ImVec2(o, 0), ImVec2(0, -o), ImVec2(0, o), ImVec2(o, o)})
        draw->AddText(font, size, ImVec2(at.x + d.x, at.y + d.y), kShadow, text.c_str());
    draw->AddText(font, size, at, colour, text.c_str());
}

void WorldUiView::Draw(const HudLayout& hud) {
    m_hud = hud;
    auto* ui = UIManager::TryInstance();
    // Nothing floats over the world outside the in-game interface or while that interface is
    // hidden.
    if (!ui || ui->CurrentUI() != UIType::InGame || !ui->InterfaceShown()) return;
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    m_scale = WindowFit::InterfaceScale(screen.x, screen.y);
    m_canvas = UIFollow::CanvasSize();
    // The background list lies behind every ImGui window, so windows cover these markers whatever
    // order they are submitted in.
    ImDrawList* draw = ImGui::GetBackgroundDrawList();
    if (auto* pay = UIPayController::TryInstance())
        for (const UIPay* panel : pay->UseList())
            if (Alive(panel) && panel->Visible()) DrawPayPanel(draw, *panel);
    if (auto* indicators = UIIndicatorController::TryInstance())
        for (const UIIndicator* indicator : indicators->UseList())
            if (Alive(indicator)) DrawIndicator(draw, *indicator);
    // Arrows last: what the player should do next is never hidden under a price.
    if (auto* guide = UIGuideController::TryInstance())
        for (const UIIndicator* arrow : guide->UseList())
            if (Alive(arrow)) DrawGuideArrow(draw, *arrow);
}

// The card is measured completely before anything is drawn, because its size decides whether it is
// skipped and where it is clamped. The drawing below then steps down with y and right with x
// through the same sizes and gaps, so a change to one must be made in the other.
void WorldUiView::DrawPayPanel(ImDrawList* draw, const UIPay& panel) {
    const float s = m_scale;
    const float priceSize = std::max(kPriceText * s, kMinText + 3.0f);
    const float nameSize = std::max(kNameText * s, kMinText);
    const float picture = std::max(kPanelPicture * s, 40.0f);
    ImVec2 at = ToWindow(panel.CanvasPosition());

    const auto* worker = dynamic_cast<const UIPayWorker*>(&panel);
    const auto* station = dynamic_cast<const UIPayInteraction*>(&panel);
    // A panel that is neither a worker's nor a station's has no picture and no name, and its card
    // shrinks to the price row.
    std::string picturePath = worker ? worker->Picture : station ? station->Picture : std::string();
    std::string name = station ? station->Name : std::string();
    bool free = panel.ShowFree;
    std::string price = free ? panel.FreeText() : panel.ValueText();
    ImU32 priceColour = free ? kFree : kWhite;
    if (worker && !free) {
        // The panel's red, lifted a little so it reads on the dark card at the smallest window.
        const engine::Vec4& c = worker->ValueColor;
        // Only colours with little green are lifted: (1, 0.1, 0.1) becomes (1, 0.48, 0.442), while
        // white has green 1 and stays as it is.
        const float lift = c.g < 0.5f ? 0.38f : 0.0f;
        priceColour = ImGui::ColorConvertFloat4ToU32(
            ImVec4(c.r, std::min(1.0f, c.g + lift), std::min(1.0f, c.b + lift * 0.9f), c.a));
    }

    ImFont* font = m_font.body();
    m_font.AddText(price);
    ImVec2 priceExtent = font->CalcTextSizeA(priceSize, FLT_MAX, 0, price.c_str());
    // This is the coin's radius, so the row counts it twice. Zero stands for no coin, which is how
    // a free panel drops both the coin and its gap.
    float coin = free ? 0.0f : priceSize * 0.42f;
    bool ads = worker && worker->AdsShown;
    float badge = std::max(kBadge * s, 20.0f);
    // With scale 1, a price 60 wide and 28 high, the coin adds 23.52 + 6 and the video badge 34 +
    // 6, which makes a row of 129.52.
    float priceRow = priceExtent.x + (coin > 0 ? coin * 2 + 6 * s : 0) + (ads ? badge + 6 * s : 0);
    float nameWidth = name.empty() ? 0 : font->CalcTextSizeA(nameSize, FLT_MAX, 0, name.c_str()).x;
    // The texture itself is asked for, not just the name, so a picture that cannot be loaded
    // leaves no empty space on the card.
    bool hasPicture = !picturePath.empty() && Texture(picturePath) != 0;
    float width = std::max({priceRow, nameWidth, hasPicture ? picture : 0.0f}) + 20 * s;
    float height =
        priceExtent.y + 12 * s + (hasPicture ? picture + 4 * s : 0) + (name.empty() ? 0 : nameSize + 2 * s);

    // The card stands on the canvas point. A spot at the very edge of the view keeps its card
    // whole on screen, so its price is read before the boss walks there.
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    const float margin = 4 * s;
    // This must run before the clamp, which would pull even far-off spots onto the screen. For a
    // card 150 wide at scale 1, a point at x = -160 is skipped, while one at -100 moves to 75 + 4
    // = 79.
    if (at.x < -width || at.x > screen.x + width || at.y < -height || at.y > screen.y + height) return;
    // The inner max keeps the upper bound from falling below the lower one in a window narrower
    // than the card; std::clamp is undefined for such bounds.
    at.x = std::clamp(at.x, width * 0.5f + margin,
                      std::max(width * 0.5f + margin, screen.x - width * 0.5f - margin));
    const float top = height * 0.5f + 60 * s;  // under the top bar
    at.y = std::clamp(at.y, top, std::max(top, screen.y - height * 0.5f - margin));
    ImVec2 from(at.x - width * 0.5f, at.y - height * 0.5f), to(at.x + width * 0.5f, at.y + height * 0.5f);
    draw->AddRectFilled(from, to, kPanelBack, 12 * s);
    draw->AddRect(from, to, kPanelRim, 12 * s, 0, std::max(1.0f, 2 * s));
    float y = from.y + 6 * s;
    if (hasPicture) {
        ImVec2 centre(at.x, y + picture * 0.5f);
        Picture(draw, picturePath, centre, picture);
        // The range test guards the read from the picture table; a value outside 0 to 3 shows no
        // badge.
        if (worker && worker->UpgradeBadge >= 0 && worker->UpgradeBadge < 4)
            Picture(draw, UIPayWorker::kBadgePictures[worker->UpgradeBadge],
                    ImVec2(centre.x - picture * 0.42f, centre.y + picture * 0.34f), badge);
        // Holding still on a staff spot he cannot pay fills the ring for a free video.
        if (worker && worker->InteractionGauge > 0) {
            // Minus a quarter turn is the top of the circle, and with y downwards growing angles
            // run clockwise. A gauge of 0.25 therefore ends at the right-hand side.
            float r = picture * 0.5f + 3 * s, start = -kPi * 0.5f;
            draw->PathArcTo(centre, r, start,
                            start + std::clamp(worker->InteractionGauge, 0.0f, 1.0f) * 2 * kPi, 40);
            draw->PathStroke(kHoldFill, 0, std::max(3.0f, 6 * s));
        }
        y += picture + 4 * s;
    }
    if (!name.empty()) {
        Text(draw, name, ImVec2(at.x, y + nameSize * 0.5f), nameSize, kWhite);
        y += nameSize + 2 * s;
    }
    float rowY = y + priceExtent.y * 0.5f + 2 * s;
    // Coin, price and badge are centred as one row, so x starts at the row's left end and moves on
    // past each part.
    float x = at.x - priceRow * 0.5f;
    if (coin > 0) {
        draw->AddCircleFilled(ImVec2(x + coin, rowY), coin, kCoin, 20);
        draw->AddCircle(ImVec2(x + coin, rowY), coin, kCoinRim, 20, std::max(1.0f, 2 * s));
        x += coin * 2 + 6 * s;
    }
    Text(draw, price, ImVec2(x + priceExtent.x * 0.5f, rowY), priceSize, priceColour);
    x += priceExtent.x + 6 * s;
    if (ads) Picture(draw, UIPayWorker::kAdsPicture, ImVec2(x + badge * 0.5f, rowY), badge);
}

// Gives a unit vector, which callers multiply by pixel lengths. The fallback is returned when
// there is no target or its position cannot be put on the canvas.
ImVec2 WorldUiView::Towards(const UIIndicator& marker, const ImVec2& from, const ImVec2& otherwise) const {
    engine::Vec2 p;
    if (!marker.Target() || !UIFollow::WorldToCanvas(marker.Target()->position(), &p)) return otherwise;
    // The marker's own offset is in canvas units, so it is added before the change to window
    // pixels.
    ImVec2 at = ToWindow(p + marker.position);
    ImVec2 d(at.x - from.x, at.y - from.y);
    const float l = std::sqrt(d.x * d.x + d.y * d.y);
    // Closer than a thousandth of a pixel there is no usable direction, and dividing by the length
    // could divide by zero.
    return l > 1e-3f ? Mul(d, 1.0f / l) : otherwise;
}

void WorldUiView::DrawGuideArrow(ImDrawList* draw, const UIIndicator& arrow) {
    // Arrows and bubbles stop shrinking at 0.6, where the shaft and head together are still 78 ×
    // 0.6 = 46.8 pixels long.
    const float s = std::max(m_scale, 0.6f);
    ImVec2 tip = ToWindow(arrow.CanvasPosition());
    engine::Vec2 up = arrow.RotateUp();
    // An up vector of (0, 1) becomes (0, -1) here: the body lies above the tip and the arrow
    // points down at its spot.
    ImVec2 back(up.x, -up.y);  // from the tip back along the shaft, in window space
    const float len = kArrowLength * s, w = kArrowWidth * s;
    if (arrow.OffScreen()) {
        // At the edge it stands clear of the HUD, still pointing at what it shows.
        const ImVec2 middle = Add(tip, Mul(back, len * 0.5f));
        // The box tested against the HUD is a square round the arrow's middle, the same at every
        // angle: half the length plus the 4 the rim adds, 39 + 4 = 43 at scale 1.
        const float reach = len * 0.5f + 4 * s;
        ImVec2 shift =
            ClearOfHud(ImVec2(middle.x - reach, middle.y - reach), Add(middle, ImVec2(reach, reach)));
        if (shift.x != 0 || shift.y != 0) {
            tip = Add(tip, shift);
            // Towards works from the tip to the target while back runs the other way, so both the
            // fallback and the result are negated.
            back = Mul(Towards(arrow, tip, Mul(back, -1)), -1);
        }
    }
    ImVec2 side(-back.y, back.x);
    ImVec2 headBase = Add(tip, Mul(back, len * 0.5f));
    ImVec2 tail = Add(tip, Mul(back, len));
    // The order goes round the outline from the tip, and the fills below pick points by index: 0,
    // 1 and 6 are the head, 2 to 5 the shaft. The whole outline is not convex, which is why it is
    // filled in two pieces.
    ImVec2 pts[7] = {tip,
                     Add(headBase, Mul(side, w * 0.5f)),
                     Add(headBase, Mul(side, w * 0.2f)),
                     Add(tail, Mul(side, w * 0.2f)),
                     Add(tail, Mul(side, -w * 0.2f)),
                     Add(headBase, Mul(side, -w * 0.2f)),
                     Add(headBase, Mul(side, -w * 0.5f))};
    // A dark rim first, so the arrow reads on sand, water and wood alike.
    ImVec2 rim[7];
    ImVec2 centre = Add(tip, Mul(back, len * 0.5f));
    for (int i = 0; i < 7; ++i) {
        ImVec2 d(pts[i].x - centre.x, pts[i].y - centre.y);
        float l = std::sqrt(d.x * d.x + d.y * d.y);
        rim[i] = l > 0 ? Add(pts[i], Mul(d, 4 * s / l)) : pts[i];
    }
    // Both rim pieces go down before either fill; otherwise the shaft's rim would paint over the
    // head.
    draw->AddTriangleFilled(rim[0], rim[1], rim[6], kArrowRim);
    draw->AddQuadFilled(rim[2], rim[3], rim[4], rim[5], kArrowRim);
    draw->AddTriangleFilled(pts[0], pts[1], pts[6], kArrowFill);
    draw->AddQuadFilled(pts[2], pts[3], pts[4], pts[5], kArrowFill);
}

void WorldUiView::DrawIndicator(ImDrawList* draw, const UIIndicator& indicator) {
    const float s = std::max(m_scale, 0.6f);
    ImVec2 at = ToWindow(indicator.CanvasPosition());
    const float r = kBubbleRadius * s;
    // The VIP and ship pictures overwrite an earlier choice. Any other kind leaves the name empty,
    // and Picture then draws nothing in the bubble.
    std::string picture;
    if (const auto* think = dynamic_cast<const UIIndicatorThink*>(&indicator)) picture = think->ThinkImage();
    if (dynamic_cast<const UIIndicatorVIP*>(&indicator)) picture = UIIndicatorVIP::kPicture;
    if (dynamic_cast<const UIIndicatorShip*>(&indicator)) picture = UIIndicatorShip::kPicture;

    engine::Vec2 up = indicator.RotateUp();
    // The opposite of the up vector, with y flipped for the window: up (0, 1) gives (0, 1), which
    // is downwards on screen.
    ImVec2 toTarget(-up.x, up.y);  // window space, from the bubble towards what it is about
    const float textSize = std::max(kNameText * s, kMinText);
    if (indicator.OffScreen()) {
        // The bubble with its pointer, its words over it and its gauges under it stands clear
        // of the HUD.
        const float half = r + 20 * s;
        // At scale 1 with text 22 high, the box reaches 62 to each side, 88.4 up and 95 down from
        // the bubble's centre.
        ImVec2 shift = ClearOfHud(ImVec2(at.x - half, at.y - r - textSize * 1.2f - 20 * s),
                                  ImVec2(at.x + half, at.y + r + textSize * 1.5f + 20 * s));
        if (shift.x != 0 || shift.y != 0) {
            at = Add(at, shift);
            // The shift has moved the bubble, so the old direction would miss the target; it stays
            // only as the fallback.
            toTarget = Towards(indicator, at, toTarget);
        }
        // At the edge: a small pointer beside the bubble shows which way it is.
        ImVec2 tip = Add(at, Mul(toTarget, r + 18 * s));
        ImVec2 side(-toTarget.y, toTarget.x);
        // The pointer's base starts 2 inside the bubble's edge. The bubble is drawn afterwards and
        // covers it, so no gap shows between them.
        ImVec2 base = Add(at, Mul(toTarget, r - 2 * s));
        draw->AddTriangleFilled(tip, Add(base, Mul(side, 14 * s)), Add(base, Mul(side, -14 * s)), kWhite);
    } else {
        // The little thought circles down to the head it belongs to.
        draw->AddCircleFilled(ImVec2(at.x - r * 0.35f, at.y + r * 1.15f), r * 0.2f, kWhite, 16);
        draw->AddCircleFilled(ImVec2(at.x - r * 0.55f, at.y + r * 1.5f), r * 0.12f, kWhite, 12);
    }
    draw->AddCircleFilled(at, r + 3 * s, IM_COL32(60, 60, 70, 255), 32);
    draw->AddCircleFilled(at, r, kWhite, 32);
    Picture(draw, picture, at, r * 1.7f);

    if (const auto* vip = dynamic_cast<const UIIndicatorVIP*>(&indicator)) {
        Text(draw, vip->MoneyText(), ImVec2(at.x, at.y + r + textSize * 0.7f), textSize, kCoin);
        // The second gauge sits 12 lower than this one; as each is 8 high, a gap of 4 stays
        // between them at scale 1.
        Bar(draw, ImVec2(at.x, at.y + r + textSize * 1.5f), r * 2, 8 * s, vip->Gauge(), kGaugeFill);
        if (vip->InteractionGauge() > 0)
            Bar(draw, ImVec2(at.x, at.y + r + textSize * 1.5f + 12 * s), r * 2, 8 * s,
                vip->InteractionGauge(), kHoldFill);
    } else if (const auto* ship = dynamic_cast<const UIIndicatorShip*>(&indicator)) {
        // No money text stands under a ship's bubble, so its gauges begin closer to it than a
        // VIP's.
        Bar(draw, ImVec2(at.x, at.y + r + 10 * s), r * 2, 8 * s, ship->Gauge(), kGaugeFill);
        if (ship->InteractionGauge() > 0)
            Bar(draw, ImVec2(at.x, at.y + r + 22 * s), r * 2, 8 * s, ship->InteractionGauge(), kHoldFill);
        // Either the video badge or the free label is shown, never both.
        if (ship->AdsShown())
            Picture(draw, UIPayWorker::kAdsPicture, ImVec2(at.x + r * 0.8f, at.y - r * 0.8f), kBadge * s);
        else
            Text(draw, UIPay::GetText(WordIds::Free), ImVec2(at.x, at.y - r - textSize * 0.6f), textSize,
                 kFree);
    }
}

}  // namespace sakanova::desktop
