// The HUD's round buttons down the right edge: travel, options, staff and boost.
#include "app/desktop/PopupView.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include <imgui.h>

#include "app/desktop/HudFont.h"
#include "game/core/Enums.h"
#include "game/core/GameManager.h"
#include "game/ui/LocalizeManager.h"
#include "game/ui/UIInGame.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPayWorker.h"
#include "game/ui/UIPopup_Employment.h"
#include "game/ui/UIPopup_Escape.h"
#include "game/ui/UIPopup_OfflineEarning.h"
#include "game/ui/UIPopup_Option.h"
#include "game/ui/UIPopup_Rating.h"
#include "game/ui/UIPopup_StageSelect.h"
#include "game/ui/WordIds.h"

#include "app/desktop/PopupViewStyle.h"

namespace sakanova::desktop {

using namespace popupstyle;

// Draws the round HUD buttons that the model says are shown, in three passes: collect them,
// measure their labels to build the layout, then paint each one over an invisible ImGui button.
// Presses are put in m_actions, which Draw runs after the windows are built. The resulting
// m_hudLayout is also what Layout() hands to other code. These buttons do not go through Button,
// so they take no number in the highlight order; the keyboard reaches them through the letter
// commands in Draw.
void PopupView::DrawHudButtons() {
    UIInGame* hud = Hud();
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    if (!hud) {
        m_hudLayout = HudLayout(screen.x, screen.y, m_scale, 0, 0);
        return;
    }
    struct HudButton {
        // Serves as the ImGui id, so it must differ from button to button in this window.
        const char* id;
        const char* key;
        const char* icon;
        std::string label;
        ImVec4 colour;
        ImU32 labelColour;
        // Adds the video picture at the lower right corner.
        bool video;
        // Copied into m_actions, so it outlives this frame's local button list.
        std::function<void()> press;
    };
    const ImU32 white = IM_COL32(255, 255, 255, 255);
    // The position in this list is the layout slot, so a hidden button leaves no gap.
    std::vector<HudButton> buttons;
    if (hud->StageSelectBtnShown())
        buttons.push_back({"##travel", "T", "Texture/Hud/Travel", Word(WordIds::Travel), kButton, white,
                           false, [hud] { hud->OnClickStageSelect(); }});
    if (hud->OptionBtnShown())
        buttons.push_back({"##option", "O", "Texture/Hud/Option", Word(WordIds::Option), kButton, white,
                           false, [hud] { hud->OnClickOption(); }});
    if (hud->EmploymentBtnShown())
        buttons.push_back({"##staff", "E", "Texture/Hud/Staff", Word(WordIds::Staff), kButton, white, false,
                           [hud] { hud->OnClickEmployment(); }});
    const UIItem_GridButton& boost = hud->GridButton(GridButtonType::Boost);
    if (boost.Shown()) {
        // Its label is its state: the time left, free, or its name with the video badge on it.
        const auto* look = dynamic_cast<const UIItem_GridButtonBoost*>(&boost);
        // Starts as the plain state without the badge; the branches below change what differs.
        HudButton b{"##boost", "B", "Texture/Hud/Boost", Word(WordIds::Boost), kButton, white, false, [hud] {
                        hud->OnClickGridButton(GridButtonType::Boost);
                    }};
        // A running boost wins over a free one. If the cast failed, the free state cannot be seen
        // and the button falls to the video state. With the texts "04" and "37" the label reads
        // "04:37".
        if (boost.m_activeObject) {
            b.label = boost.m_minuteText + ":" + boost.m_secondText;
            b.colour = kPrimary;
            b.labelColour = IM_COL32(255, 210, 120, 255);
        } else if (look && look->m_freeObject) {
            b.label = Word(WordIds::Free);
            b.colour = kFree;
            b.labelColour = IM_COL32(140, 240, 150, 255);
        } else {
            b.video = true;
        }
        // Word has already handed over its own texts; this call is needed for the time left, which
        // is joined here.
        m_font.AddText(b.label);
        buttons.push_back(std::move(b));
    }

    ImFont* font = m_font.body();
    // The layout needs the widest label, but measuring a label needs the layout's text size. An
    // empty layout supplies that size first, and the same size is used for drawing, so LabelSize
    // has to give the same answer whatever the button count and label width.
    HudLayout probe(screen.x, screen.y, m_scale, 0, 0);
    const float labelSize = probe.LabelSize();
    float widest = 0;
    for (const HudButton& b : buttons)
        widest = std::max(widest, font->CalcTextSizeA(labelSize, FLT_MAX, 0, b.label.c_str()).x);
    m_hudLayout = HudLayout(screen.x, screen.y, m_scale, static_cast<int>(buttons.size()), widest);
    const HudLayout& layout = m_hudLayout;
    // Comes after m_hudLayout is set, so the layout is up to date even with no buttons.
    if (buttons.empty()) return;

    // Under a popup the buttons lie in the dimmed world like everything else, and press nothing.
    const bool covered = m_shownPopup != PopupType::None;
    const float light = covered ? 0.45f : 1.0f;
    // Scales the colour and keeps the alpha: white at 0.45 becomes 115 in each channel and stays
    // opaque.
    auto shade = [light](ImU32 c) {
        if (light >= 1.0f) return c;
        ImVec4 v = ImGui::ColorConvertU32ToFloat4(c);
        return ImGui::ColorConvertFloat4ToU32(ImVec4(v.x * light, v.y * light, v.z * light, v.w));
    };
    const HudBox column = layout.Column();
    ImGui::SetNextWindowPos(ImVec2(column.x0, column.y0));
    ImGui::SetNextWindowSize(ImVec2(column.Width(), column.Height()));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::Begin("##hudbuttons", nullptr, kBackFlags | ImGuiWindowFlags_NoBackground);
    ImDrawList* draw = ImGui::GetWindowDrawList();
    // The key letter and the badge reach past their button's box, so the column window's own
    // clipping would cut them off.
    draw->PushClipRectFullScreen();
    const float keySize = std::max(HudLayout::kLabelText * m_scale, HudLayout::kMinText);
    for (int i = 0; i < layout.Count(); ++i) {
        const HudButton& b = buttons[i];
        const HudBox box = layout.Button(i);
        const float d = box.Width();
        ImGui::SetCursorScreenPos(ImVec2(box.x0, box.y0));
        // The tap area is the full square around the disc. Under a popup the item is still
        // submitted, but its press is dropped.
        if (ImGui::InvisibleButton(b.id, ImVec2(d, d)) && !covered) m_actions.push_back(b.press);
        // The covered case comes first, so a dimmed button does not react to the pointer. The
        // active and hovered tests refer to the InvisibleButton just above, so no other ImGui item
        // may come between.
        ImVec4 fill = b.colour;
        if (covered)
            fill = ImVec4(fill.x * light, fill.y * light, fill.z * light, 1.0f);
        else if (ImGui::IsItemActive())
            fill = ImVec4(fill.x * 0.85f, fill.y * 0.85f, fill.z * 0.85f, 1.0f);
        else if (ImGui::IsItemHovered())
            fill = ImVec4(std::min(1.0f, fill.x + 0.08f), std::min(1.0f, fill.y + 0.08f),
                          std::min(1.0f, fill.z + 0.08f), 1.0f);
        const ImVec2 c(box.x0 + d * 0.5f, box.y0 + d * 0.5f);
        const float r = d * 0.5f;
        // A soft shadow and a white rim, so the button reads on sea, sand and floor alike.
        draw->AddCircleFilled(ImVec2(c.x, c.y + r * 0.08f), r + 1.0f, IM_COL32(0, 0, 0, 90), 40);
        draw->AddCircleFilled(c, r, shade(white), 40);
        draw->AddCircleFilled(c, r * 0.9f, ImGui::ColorConvertFloat4ToU32(fill), 40);
        // A zero texture skips the picture and leaves the plain disc with its letter. For a radius
        // of 50 the half side is 36, which puts the picture's corners about 50.9 from the centre,
        // right at the rim.
        if (unsigned tex = m_textures.Get(b.icon)) {
            const float h = r * 0.72f;
            draw->AddImage(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(tex)),
                           ImVec2(c.x - h, c.y - h), ImVec2(c.x + h, c.y + h), ImVec2(0, 0), ImVec2(1, 1),
                           shade(white));
        }
        // The key letter small in the top left corner.
        const float kr = std::max(r * 0.36f, keySize * 0.68f);
        // The disc grows with the button but never below what the letter needs. Its centre lies
        // 0.7 of its radius inside the corner, so it stands out by 0.3: a radius of 18 overhangs
        // by 5.4.
        const ImVec2 kc(box.x0 + kr * 0.7f, box.y0 + kr * 0.7f);
        draw->AddCircleFilled(kc, kr, shade(IM_COL32(20, 34, 52, 235)), 24);
        const ImVec2 ks = font->CalcTextSizeA(keySize, FLT_MAX, 0, b.key);
        // Rounded down to whole pixels, which keeps the small glyphs sharp.
        draw->AddText(font, keySize, ImVec2(std::floor(kc.x - ks.x * 0.5f), std::floor(kc.y - ks.y * 0.5f)),
                      shade(white), b.key);
        if (b.video)
            if (unsigned tex = m_textures.Get(UIPayWorker::kAdsPicture)) {
                // Centred 0.6 of its half side inside the corner, so it overhangs the box by 0.4
                // of it.
                const float h = std::max(r * 0.34f, keySize * 0.6f);
                const ImVec2 vc(box.x1 - h * 0.6f, box.y1 - h * 0.6f);
                draw->AddImage(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(tex)),
                               ImVec2(vc.x - h, vc.y - h), ImVec2(vc.x + h, vc.y + h), ImVec2(0, 0),
                               ImVec2(1, 1), shade(white));
            }
        // The layout may leave the labels out; the key letter is still drawn then.
        if (layout.LabelsShown()) {
            const HudBox lb = layout.Label(i);
            const ImVec2 ts = font->CalcTextSizeA(labelSize, FLT_MAX, 0, b.label.c_str());
            // Centres the text in its box: a box from 100 to 200 and a text 60 wide give (300 -
            // 60) / 2 = 120, so it ends at 180.
            const ImVec2 at(std::floor((lb.x0 + lb.x1 - ts.x) * 0.5f), std::floor(lb.y0));
            // A dark outline all round, as the words over the world have.
            const float o = std::max(1.0f, labelSize / 16.0f);
            // These dark copies must be drawn before the coloured text, or they would cover it.
            for (ImVec2 off : {ImVec2(-o, 0), ImVec2(o, 0), ImVec2(0, -o), ImVec2(0, o), ImVec2(o, o)})
                draw->AddText(font, labelSize, ImVec2(at.x + off.x, at.y + off.y), IM_COL32(0, 0, 0, 190),
                              b.label.c_str());
            draw->AddText(font, labelSize, at, shade(b.labelColour), b.label.c_str());
        }
    }
    // Must be popped before End, while the window's draw list is still current.
    draw->PopClipRect();
    ImGui::End();
    ImGui::PopStyleVar(2);
}

}  // namespace sakanova::desktop
