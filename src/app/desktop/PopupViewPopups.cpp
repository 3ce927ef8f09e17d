// Every popup in the 720 × 1280 layout: stage list, options, staff, rating, quit question, earnings.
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

// Builds the window of the open popup and fills it from that popup's model. DrawPopup lays the
// dimming window, opens a centred window, restarts the button numbering and calls one body
// function, which draws its texts and its buttons through Button and Star. A press only adds a
// closure to m_actions; Draw runs those later, so the model does not change through them while it
// is being read. Afterwards the button count is kept for the next frame's highlight moves.
void PopupView::Title(const std::string& text) {
    CenteredLine(text, 1.3f);
    ImGui::Dummy(ImVec2(0, 4.0f * Unit()));
}

// Centres each line of the text on its own. The font scale is set relative to the popup's base
// scale: with m_scale 0.5 the base is 0.72 / 0.5 = 1.44, and a title at 1.3 gets 1.872.
void PopupView::CenteredLine(const std::string& text, float scale) {
    ImGui::SetWindowFontScale(Unit() / m_scale * scale);
    const float avail = ImGui::GetContentRegionAvail().x;
    for (const std::string& line : {text}) {
        size_t start = 0;
        // The test includes the end of the text, so an empty text and a trailing line break each
        // still give an empty line: "a\n" draws "a", then start is 2, equal to the size, and an
        // empty part follows before the loop ends.
        while (start <= line.size()) {
            size_t end = line.find('\n', start);
            std::string part = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
            float w = ImGui::CalcTextSize(part.c_str()).x;
            ImGui::SetCursorPosX(ImGui::GetCursorPosX() + std::max(0.0f, (avail - w) * 0.5f));
            if (w > avail)
                ImGui::TextWrapped("%s", part.c_str());
            else
                ImGui::TextUnformatted(part.c_str());
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
    // Goes back to the popup's base scale, not to 1, because the buttons that follow rely on it.
    ImGui::SetWindowFontScale(Unit() / m_scale);
}

void PopupView::DrawPopup(PopupType type) {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    const float u = Unit();
    // The world dims behind the popup, and taps outside it reach nothing.
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(screen);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::Begin("##modal", nullptr, kBackFlags | ImGuiWindowFlags_NoBackground);
    ImDrawList* dim = ImGui::GetWindowDrawList();
    // The last argument replaces the window's clipping instead of narrowing it, so the shade
    // covers the whole screen.
    dim->PushClipRect(ImVec2(0, 0), screen, false);
    dim->AddRectFilled(ImVec2(0, 0), screen, IM_COL32(0, 0, 0, 140));
    dim->PopClipRect();
    ImGui::End();
    ImGui::PopStyleVar();

    // Unit() stops shrinking in small windows while the screen does not, so the layout width could
    // outgrow the window; the 94% limit keeps the popup within it.
    const float width = std::min(screen.x * 0.94f, kPopupWidth * u);
    ImGui::SetNextWindowPos(ImVec2(screen.x * 0.5f, screen.y * 0.5f), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    // Equal smallest and largest widths fix the width, while the height may follow the contents up
    // to 94% of the screen.
    ImGui::SetNextWindowSizeConstraints(ImVec2(width, 0), ImVec2(width, screen.y * 0.94f));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 18.0f * u);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(22.0f * u, 20.0f * u));
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(10.0f * u, 12.0f * u));
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 12.0f * u);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, kPopupBackground);
    ImGui::PushStyleColor(ImGuiCol_Button, kButton);
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, kButtonHover);
    ImGui::Begin("##popup", nullptr, kPopupFlags);
    ImGui::PushFont(m_font.body());
    // Applies to the current window, so it has to come after Begin. Dividing by m_scale lifts the
    // text to the floor that Unit() keeps.
    ImGui::SetWindowFontScale(u / m_scale);
    // The numbering restarts for each popup frame, so the first Button or Star called by the body
    // is number 0.
    m_buttonCount = 0;
    switch (type) {
        case PopupType::StageSelect:
            DrawStageSelect();
            break;
        case PopupType::Option:
            DrawOption();
            break;
        case PopupType::Employment:
            DrawEmployment();
            break;
        case PopupType::Rating:
            DrawRating();
            break;
        case PopupType::Escape:
            DrawEscape();
            break;
        case PopupType::Income:
            DrawIncome();
            break;
        default:
            break;
    }
    m_lastButtonCount = m_buttonCount;
    // The list may have become shorter: a highlight on 4 with 3 buttons left moves to 2, and the
    // ring shows there from the next frame. The test for zero is needed because clamp is undefined
    // when its upper limit, here -1, lies below the lower one.
    if (m_lastButtonCount > 0) m_focus = std::clamp(m_focus, 0, m_lastButtonCount - 1);
    ImGui::PopFont();
    ImGui::End();
    // The counts must match the three colours and five style values pushed above; a new push needs
    // its count raised here.
    ImGui::PopStyleColor(3);
    ImGui::PopStyleVar(5);
}

// The rows come before the close button, so row i has highlight number i. Draw relies on this when
// it starts the highlight at CurrentStageNo - 1.
void PopupView::DrawStageSelect() {
    auto* popup = UIManager::instance()->GetPopup<UIPopup_StageSelect>();
    if (!popup) return;
    const float u = Unit();
    Title(Word(WordIds::StageSelectTitle));
    for (UIItem_StageSelect& row : popup->m_uIItemStageSelects) {
        std::string label;
        ImVec4 colour = kLocked;
        // The order decides when several flags are set: a closed stage hides its name and lock
        // text, and a locked one does not show as the current stage.
        if (row.m_closeObject) {
            label = Word(WordIds::StageComingSoon) + "  " + std::to_string(row.m_no);
        } else if (row.m_lockObject) {
            label = row.m_restaurantText + "\n" + row.m_lockText;
        } else if (row.m_hereObject) {
            label = row.m_restaurantText + "\n" + Word(WordIds::StageHere);
            colour = kHere;
        } else {
            label = row.m_restaurantText + "\n" + Word(WordIds::StageGo) + "  >";
            colour = kPrimary;
        }
        // The restaurant and lock texts come from the row and not through Word, so they are handed
        // to the font here.
        m_font.AddText(label);
        ImGui::PushStyleColor(ImGuiCol_Button, colour);
        // The same colour for hovering keeps the row's state readable under the pointer.
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, colour);
        // The closure keeps a pointer to the row itself, so the model's rows must stay in place
        // until Draw has run this frame's actions.
        UIItem_StageSelect* r = &row;
        // ImGui does not show what follows ##. The negative width stretches the button to the
        // right edge, and 78 units leave room for two lines.
        if (Button(label + "##stage" + std::to_string(row.m_no), ImVec2(-FLT_MIN, 78.0f * u)))
            m_actions.push_back([r] { r->OnClickSelect(); });
        ImGui::PopStyleColor(2);
    }
    // Without an exit button Button is not called at all, so no highlight number is used up.
    if (popup->m_exitButton && Button(Word(WordIds::Close) + "##close", ImVec2(-FLT_MIN, kButtonHeight * u)))
        m_actions.push_back([popup] { popup->OnClickExit(); });
}

void PopupView::DrawOption() {
    auto* popup = UIManager::instance()->GetPopup<UIPopup_Option>();
    if (!popup) return;
    const float u = Unit();
    // The hidden corner areas of the developer gesture: taps only, never highlighted.
    const ImVec2 origin = ImGui::GetCursorPos();
    const float corner = 70.0f * u;
    // Measured from the window's edge and not from the padded content: a window 600 wide with
    // corners of 70 starts the right one at 530.
    const float right = ImGui::GetWindowWidth() - corner;
    ImGui::SetCursorPos(ImVec2(0, 0));
    if (ImGui::InvisibleButton("##cornerleft", ImVec2(corner, corner)))
        m_actions.push_back([popup] { popup->OnTapHiddenArea(DeveloperGesture::TopLeft); });
    ImGui::SetCursorPos(ImVec2(right, 0));
    if (ImGui::InvisibleButton("##cornerright", ImVec2(corner, corner)))
        m_actions.push_back([popup] { popup->OnTapHiddenArea(DeveloperGesture::TopRight); });
    ImGui::SetCursorPos(origin);
    Title(Word(WordIds::OptionTitle));
    const ImVec2 button(-FLT_MIN, kButtonHeight * u);
    // Gives a text such as "Sound:  On". The number after ## is not shown but is part of the ImGui
    // id.
    auto toggle = [&](int word, bool on) {
        return Word(word) + ":  " + Word(on ? WordIds::On : WordIds::Off) + "##" + std::to_string(word);
    };
    // Element 0 is read as the "on" state, and the same flag picks both the colour and the word,
    // so the two agree.
    ImGui::PushStyleColor(ImGuiCol_Button, popup->img_sounds[0] ? kFree : kLocked);
    if (Button(toggle(WordIds::Sound, popup->img_sounds[0]), button))
        m_actions.push_back([popup] { popup->OnClickSound(); });
    ImGui::PopStyleColor();
    ImGui::PushStyleColor(ImGuiCol_Button, popup->img_haptics[0] ? kFree : kLocked);
    if (Button(toggle(WordIds::Vibration, popup->img_haptics[0]), button))
        m_actions.push_back([popup] { popup->OnClickHaptic(); });
    ImGui::PopStyleColor();
    if (Button(Word(WordIds::PrivacyPolicy) + "##privacy", button))
        m_actions.push_back([popup] { popup->OnClickPrivacyPolicy(); });
    if (Button(Word(WordIds::Close) + "##close", button))
        m_actions.push_back([popup] { popup->OnClickExit(); });
}

void PopupView::DrawEmployment() {
    auto* popup = UIManager::instance()->GetPopup<UIPopup_Employment>();
    if (!popup) return;
    const float u = Unit();
    Title(Word(WordIds::StaffTitle));
    for (UIItem_PartTime& row : popup->m_uiitem_partTimes) {
        // Any type other than Fishing and Cooking gets the server's name, so a new type needs its
        // own branch here.
        int name = row.m_npcType == CharacterType::Fishing   ? WordIds::PartTimeFisher
                   : row.m_npcType == CharacterType::Cooking ? WordIds::PartTimeChef
                                                             : WordIds::PartTimeServer;
        // Someone not hired has an empty first part; the row keeps its height because that is
        // fixed below. A hired and permanent one reads as both words with a dot between.
        std::string state = row.m_hiredObject ? Word(WordIds::Hired) : std::string();
        if (row.m_permanent) state += "  ·  " + Word(WordIds::Permanent);
        m_font.AddText(state);
        ImGui::PushStyleColor(ImGuiCol_Button, row.m_hiredObject ? kHere : kLocked);
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, row.m_hiredObject ? kHere : kLocked);
        UIItem_PartTime* r = &row;
        // A row can be pressed whether hired or not; OnClickHire in the model settles what that
        // means.
        if (Button(Word(name) + "\n" + state + "##row" + std::to_string(name), ImVec2(-FLT_MIN, 78.0f * u)))
            m_actions.push_back([r] { r->OnClickHire(); });
        ImGui::PopStyleColor(2);
    }
    if (Button(Word(WordIds::Close) + "##close", ImVec2(-FLT_MIN, kButtonHeight * u)))
        m_actions.push_back([popup] { popup->OnClickExit(); });
}

// A star-shaped counterpart of Button: it takes a number from the same counter and repeats the
// focus and confirm steps, so the stars join the highlight order. A change to those steps in
// Button has to be made here too.
bool PopupView::Star(int index, bool filled, float size) {
    // Button pushes its own small numbers as ids; starting at 1000 keeps the stars apart from
    // them, and the index keeps the five apart from each other.
    ImGui::PushID(1000 + index);
    const bool focused = m_buttonCount == m_focus;
    const int mine = m_buttonCount++;
    bool pressed = ImGui::InvisibleButton("##star", ImVec2(size, size));
    ImGui::PopID();
    ImVec2 a = ImGui::GetItemRectMin();
    ImVec2 c(a.x + size * 0.5f, a.y + size * 0.52f);
    ImDrawList* draw = ImGui::GetWindowDrawList();
    // For a size of 76 the tips lie 36.48 from the centre and the notches about 15.32.
    const float outer = size * 0.48f, inner = outer * 0.42f;
    ImVec2 pts[10];
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, starting straight up because y grows downwards. Even points
        // are tips, odd ones are notches.
        float ang = -kPi * 0.5f + static_cast<float>(i) * kPi / 5.0f;
        float r = i % 2 == 0 ? outer : inner;
        pts[i] = ImVec2(c.x + std::cos(ang) * r, c.y + std::sin(ang) * r);
    }
    const ImU32 colour = filled ? kStarOn : kStarOff;
    // A star is not convex: five tips around a filled middle.
    ImVec2 middle[5] = {pts[1], pts[3], pts[5], pts[7], pts[9]};
    draw->AddConvexPolyFilled(middle, 5, colour);
    // Each tip joins the notches on either side: i = 0 uses points 9, 0 and 1. Adding 9 before the
    // remainder avoids an index of -1.
    for (int i = 0; i < 10; i += 2) draw->AddTriangleFilled(pts[(i + 9) % 10], pts[i], pts[i + 1], colour);
    if (focused)
        draw->AddRect(ImVec2(a.x - 2, a.y - 2), ImVec2(a.x + size + 2, a.y + size + 2), kFocusRing, 8.0f, 0,
                      3.0f * Unit());
    if (focused && m_confirm) {
        m_confirm = false;
        pressed = true;
    }
    if (pressed) m_focus = mine;
    return pressed;
}

void PopupView::DrawRating() {
    auto* popup = UIManager::instance()->GetPopup<UIPopup_Rating>();
    if (!popup) return;
    const float u = Unit();
    Title(Word(WordIds::RatingQuestion));
    CenteredLine(popup->m_tkObject ? Word(WordIds::RatingThanks) : Word(WordIds::RatingHint));
    const float avail = ImGui::GetContentRegionAvail().x;
    const float gap = 8.0f * u;
    // Five stars and four gaps must fit the width. With u = 1 and 400 available, (400 - 32) / 5 =
    // 73.6 is below 76, so the stars shrink to 73.6 and fill the row; with more room they stay at
    // 76 and the next line centres them.
    const float size = std::min(76.0f * u, (avail - 4 * gap) / 5.0f);
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + (avail - (5 * size + 4 * gap)) * 0.5f);
    // SameLine uses this spacing, so it has to equal the gap used in the width above, or the row
    // would be off centre.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(gap, 12.0f * u));
    for (int i = 0; i < 5; ++i) {
        if (i > 0) ImGui::SameLine();
        // The stars count from 0 here, while the model is told 1 to 5.
        if (Star(i, popup->m_starImages[i], size))
            m_actions.push_back([popup, i] { popup->OnClickStar(i + 1); });
    }
    ImGui::PopStyleVar();
    const ImVec2 button(-FLT_MIN, kButtonHeight * u);
    // The stars take numbers 0 to 4 and a pressable submit button takes 5.
    if (popup->m_submitBtn) {
        if (Button(Word(WordIds::RatingSubmit) + "##submit", button, true))
            m_actions.push_back([popup] { popup->OnClickSubmit(); });
    } else if (popup->m_unableBtn) {
        // Not pressable until a star is chosen.
        ImGui::BeginDisabled();
        // Drawn by ImGui directly and not through Button, so it takes no number and the highlight
        // passes over it; the close button is then number 5 instead of 6.
        ImGui::Button((Word(WordIds::RatingSubmit) + "##unable").c_str(), button);
        ImGui::EndDisabled();
    }
    if (popup->m_exitButton && Button(Word(WordIds::Close) + "##close", button))
        m_actions.push_back([popup] { popup->OnClickExit(); });
}

void PopupView::DrawEscape() {
    auto* popup = UIManager::instance()->GetPopup<UIPopup_Escape>();
    if (!popup) return;
    const float u = Unit();
    ImGui::Dummy(ImVec2(0, 10.0f * u));
    Title(Word(WordIds::QuitQuestion));
    ImGui::Dummy(ImVec2(0, 6.0f * u));
    const float avail = ImGui::GetContentRegionAvail().x;
    // The 10 units left between the two buttons match the item spacing set in DrawPopup: with u =
    // 1 and 410 available, each is 200 wide.
    const ImVec2 button((avail - 10.0f * u) * 0.5f, kButtonHeight * u);
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.85f, 0.30f, 0.22f, 1.0f));
    // Quit must stay number 0 and Cancel number 1, because Draw starts the highlight on 1 for this
    // popup.
    if (Button(Word(WordIds::QuitButton) + "##quit", button))
        m_actions.push_back([popup] { popup->OnClickQuit(); });
    ImGui::PopStyleColor();
    ImGui::SameLine();
    if (Button(Word(WordIds::Cancel) + "##cancel", button))
        m_actions.push_back([popup] { popup->OnClickExit(); });
}

void PopupView::DrawIncome() {
    auto* popup = UIManager::instance()->GetPopup<UIPopup_OfflineEarning>();
    if (!popup) return;
    const float u = Unit();
    Title(Word(WordIds::IncomeTitle));
    // The word holds a backslash followed by an n as two characters; they become a real line
    // break, which CenteredLine splits on.
    CenteredLine(Replace(Word(WordIds::IncomeText), "\\n", "\n"));
    ImGui::Dummy(ImVec2(0, 4.0f * u));
    CenteredLine(popup->earnedText, 2.0f);
    ImGui::Dummy(ImVec2(0, 4.0f * u));
    const ImVec2 button(-FLT_MIN, kButtonHeight * u);
    // The plain claim goes through OnClickExit, the model's way out of this popup. As number 0 it
    // is also what Enter presses first.
    if (Button(Word(WordIds::IncomeClaim) + "   " + popup->earnedText + "##claim", button))
        m_actions.push_back([popup] { popup->OnClickExit(); });
    // Drawn only while the model offers it; its label has two lines, which is why it is taller
    // than the plain claim.
    if (popup->adsClaimButton && Button(Word(WordIds::IncomeClaimTriple) + "   " + popup->adsEarnedText +
                                            "\n" + Word(WordIds::WatchAd) + "##triple",
                                        ImVec2(-FLT_MIN, 86.0f * u), true))
        m_actions.push_back([popup] { popup->AdsClaim(); });
}

}  // namespace sakanova::desktop
