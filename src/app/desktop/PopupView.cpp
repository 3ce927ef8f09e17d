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

namespace sakanova::desktop {

namespace {
constexpr float kPi = 3.14159265f;
// Sizes on the 720 × 1280 layout.
constexpr float kPopupWidth = 600.0f;
constexpr float kButtonHeight = 64.0f;

const ImVec4 kPopupBackground(0.08f, 0.22f, 0.35f, 1.0f);
const ImVec4 kButton(0.20f, 0.47f, 0.72f, 1.0f);
const ImVec4 kButtonHover(0.27f, 0.56f, 0.82f, 1.0f);
const ImVec4 kPrimary(0.96f, 0.55f, 0.16f, 1.0f);
const ImVec4 kPrimaryHover(1.0f, 0.64f, 0.28f, 1.0f);
const ImVec4 kHere(0.22f, 0.58f, 0.33f, 1.0f);
const ImVec4 kLocked(0.30f, 0.33f, 0.37f, 1.0f);
const ImVec4 kFree(0.25f, 0.68f, 0.35f, 1.0f);
const ImU32 kFocusRing = IM_COL32(255, 226, 90, 255);
const ImU32 kStarOn = IM_COL32(255, 200, 40, 255);
const ImU32 kStarOff = IM_COL32(70, 90, 110, 255);

constexpr ImGuiWindowFlags kPopupFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                         ImGuiWindowFlags_NoSavedSettings |
                                         ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoNav;
constexpr ImGuiWindowFlags kBackFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
    ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;

std::string Replace(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

UIInGame* Hud() {
    UIManager* ui = UIManager::TryInstance();
    return ui ? ui->GetUI<UIInGame>() : nullptr;
}
}  // namespace

bool PopupView::Modal() {
    UIManager* ui = UIManager::TryInstance();
    return ui && ui->CurrentUI() == UIType::InGame && ui->OpenedPopup() != PopupType::None;
}

float PopupView::Unit() const {
    return std::max(m_scale, kMinTextScale);
}

std::string PopupView::Word(int id) {
    LocalizeManager* loc = LocalizeManager::TryInstance();
    std::string text = loc ? loc->GetText(id) : std::string();
    m_font.AddText(text);
    return text;
}

void PopupView::HandleEvent(const SDL_Event& e) {
    if (e.type == SDL_KEYDOWN && !e.key.repeat) {
        switch (e.key.keysym.sym) {
            case SDLK_UP:
            case SDLK_LEFT:
                m_commands.push_back(Command::Previous);
                break;
            case SDLK_DOWN:
            case SDLK_RIGHT:
            case SDLK_TAB:
                m_commands.push_back(Command::Next);
                break;
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
                m_commands.push_back(Command::Confirm);
                break;
            case SDLK_t:
                m_commands.push_back(Command::Travel);
                break;
            case SDLK_o:
                m_commands.push_back(Command::Option);
                break;
            case SDLK_e:
                m_commands.push_back(Command::Staff);
                break;
            case SDLK_b:
                m_commands.push_back(Command::Boost);
                break;
            default:
                break;
        }
    } else if (e.type == SDL_CONTROLLERBUTTONDOWN) {
        switch (e.cbutton.button) {
            case SDL_CONTROLLER_BUTTON_DPAD_UP:
            case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
                m_commands.push_back(Command::Previous);
                break;
            case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
                m_commands.push_back(Command::Next);
                break;
            case SDL_CONTROLLER_BUTTON_A:
                m_commands.push_back(Command::Confirm);
                break;
            case SDL_CONTROLLER_BUTTON_B:
                m_commands.push_back(Command::Back);
                break;
            case SDL_CONTROLLER_BUTTON_X:
                m_commands.push_back(Command::Boost);
                break;
            case SDL_CONTROLLER_BUTTON_Y:
                m_commands.push_back(Command::Option);
                break;
            default:
                break;
        }
    }
}

void PopupView::Draw() {
    UIManager* ui = UIManager::TryInstance();
    std::vector<Command> commands;
    commands.swap(m_commands);
    if (!ui || ui->CurrentUI() != UIType::InGame) return;
    PopupType shown = ui->OpenedPopup();
    if (shown != m_shownPopup) {
        m_shownPopup = shown;
        m_lastButtonCount = 0;
        m_focus = 0;
        // The stage list starts on the stage in play, so one step down is the next restaurant.
        if (shown == PopupType::StageSelect)
            if (GameManager* gm = GameManager::TryInstance()) m_focus = std::max(0, gm->CurrentStageNo - 1);
        // The quit question starts on Cancel: a stray Enter must not end the game.
        if (shown == PopupType::Escape) m_focus = 1;
    }
    m_confirm = false;
    UIInGame* hud = Hud();
    for (Command c : commands) {
        const int n = m_lastButtonCount;
        switch (c) {
            case Command::Previous:
                if (n > 0) m_focus = (m_focus + n - 1) % n;
                break;
            case Command::Next:
                if (n > 0) m_focus = (m_focus + 1) % n;
                break;
            case Command::Confirm:
                m_confirm = shown != PopupType::None;
                break;
            case Command::Back:
                ui->BackKey();
                break;
            case Command::Travel:
                if (hud && shown == PopupType::None) hud->OnClickStageSelect();
                break;
            case Command::Option:
                if (hud && shown == PopupType::None) hud->OnClickOption();
                break;
            case Command::Staff:
                if (hud && shown == PopupType::None) hud->OnClickEmployment();
                break;
            case Command::Boost:
                if (hud && shown == PopupType::None) hud->OnClickGridButton(GridButtonType::Boost);
                break;
        }
    }
    m_actions.clear();
    m_hudLayout = HudLayout(ImGui::GetIO().DisplaySize.x, ImGui::GetIO().DisplaySize.y, m_scale, 0, 0);
    if (ui->InterfaceShown()) {
        DrawHudButtons();
        if (shown != PopupType::None) DrawPopup(shown);
    }
    // Pressed buttons act once the frame's windows are built, so no popup changes mid-draw.
    auto actions = std::move(m_actions);
    m_actions.clear();
    for (auto& a : actions) a();
}

bool PopupView::Button(const std::string& label, const ImVec2& size, bool primary) {
    const int index = m_buttonCount++;
    const bool focused = index == m_focus;
    if (primary) {
        ImGui::PushStyleColor(ImGuiCol_Button, kPrimary);
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, kPrimaryHover);
        ImGui::PushStyleColor(ImGuiCol_ButtonActive, kPrimary);
    }
    ImGui::PushID(index);
    bool pressed = ImGui::Button(label.c_str(), size);
    ImGui::PopID();
    if (primary) ImGui::PopStyleColor(3);
    if (focused) {
        const float u = Unit();
        ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
        ImGui::GetWindowDrawList()->AddRect(ImVec2(a.x - 3 * u, a.y - 3 * u),
                                            ImVec2(b.x + 3 * u, b.y + 3 * u), kFocusRing, 14.0f * u, 0,
                                            4.0f * u);
    }
    if (focused && m_confirm) {
        m_confirm = false;
        pressed = true;
    }
    if (pressed) m_focus = index;
    return pressed;
}

void PopupView::DrawHudButtons() {
    UIInGame* hud = Hud();
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    if (!hud) {
        m_hudLayout = HudLayout(screen.x, screen.y, m_scale, 0, 0);
        return;
    }
    struct HudButton {
        const char* id;
        const char* key;
        const char* icon;
        std::string label;
        ImVec4 colour;
        ImU32 labelColour;
        bool video;
        std::function<void()> press;
    };
    const ImU32 white = IM_COL32(255, 255, 255, 255);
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
        HudButton b{"##boost", "B", "Texture/Hud/Boost", Word(WordIds::Boost), kButton, white, false, [hud] {
                        hud->OnClickGridButton(GridButtonType::Boost);
                    }};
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
        m_font.AddText(b.label);
        buttons.push_back(std::move(b));
    }

    ImFont* font = m_font.body();
    HudLayout probe(screen.x, screen.y, m_scale, 0, 0);
    const float labelSize = probe.LabelSize();
    float widest = 0;
    for (const HudButton& b : buttons)
        widest = std::max(widest, font->CalcTextSizeA(labelSize, FLT_MAX, 0, b.label.c_str()).x);
    m_hudLayout = HudLayout(screen.x, screen.y, m_scale, static_cast<int>(buttons.size()), widest);
    const HudLayout& layout = m_hudLayout;
    if (buttons.empty()) return;

    // Under a popup the buttons lie in the dimmed world like everything else, and press nothing.
    const bool covered = m_shownPopup != PopupType::None;
    const float light = covered ? 0.45f : 1.0f;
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
    draw->PushClipRectFullScreen();
    const float keySize = std::max(HudLayout::kLabelText * m_scale, HudLayout::kMinText);
    for (int i = 0; i < layout.Count(); ++i) {
        const HudButton& b = buttons[i];
        const HudBox box = layout.Button(i);
        const float d = box.Width();
        ImGui::SetCursorScreenPos(ImVec2(box.x0, box.y0));
        if (ImGui::InvisibleButton(b.id, ImVec2(d, d)) && !covered) m_actions.push_back(b.press);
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
        if (unsigned tex = m_textures.Get(b.icon)) {
            const float h = r * 0.72f;
            draw->AddImage(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(tex)),
                           ImVec2(c.x - h, c.y - h), ImVec2(c.x + h, c.y + h), ImVec2(0, 0), ImVec2(1, 1),
                           shade(white));
        }
        // The key letter small in the top left corner.
        const float kr = std::max(r * 0.36f, keySize * 0.68f);
        const ImVec2 kc(box.x0 + kr * 0.7f, box.y0 + kr * 0.7f);
        draw->AddCircleFilled(kc, kr, shade(IM_COL32(20, 34, 52, 235)), 24);
        const ImVec2 ks = font->CalcTextSizeA(keySize, FLT_MAX, 0, b.key);
        draw->AddText(font, keySize, ImVec2(std::floor(kc.x - ks.x * 0.5f), std::floor(kc.y - ks.y * 0.5f)),
                      shade(white), b.key);
        if (b.video)
            if (unsigned tex = m_textures.Get(UIPayWorker::kAdsPicture)) {
                const float h = std::max(r * 0.34f, keySize * 0.6f);
                const ImVec2 vc(box.x1 - h * 0.6f, box.y1 - h * 0.6f);
                draw->AddImage(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(tex)),
                               ImVec2(vc.x - h, vc.y - h), ImVec2(vc.x + h, vc.y + h), ImVec2(0, 0),
                               ImVec2(1, 1), shade(white));
            }
        if (layout.LabelsShown()) {
            const HudBox lb = layout.Label(i);
            const ImVec2 ts = font->CalcTextSizeA(labelSize, FLT_MAX, 0, b.label.c_str());
            const ImVec2 at(std::floor((lb.x0 + lb.x1 - ts.x) * 0.5f), std::floor(lb.y0));
            // A dark outline all round, as the words over the world have.
            const float o = std::max(1.0f, labelSize / 16.0f);
            for (ImVec2 off : {ImVec2(-o, 0), ImVec2(o, 0), ImVec2(0, -o), ImVec2(0, o), ImVec2(o, o)})
                draw->AddText(font, labelSize, ImVec2(at.x + off.x, at.y + off.y), IM_COL32(0, 0, 0, 190),
                              b.label.c_str());
            draw->AddText(font, labelSize, at, shade(b.labelColour), b.label.c_str());
        }
    }
    draw->PopClipRect();
    ImGui::End();
    ImGui::PopStyleVar(2);
}

void PopupView::Title(const std::string& text) {
    CenteredLine(text, 1.3f);
    ImGui::Dummy(ImVec2(0, 4.0f * Unit()));
}

void PopupView::CenteredLine(const std::string& text, float scale) {
    ImGui::SetWindowFontScale(Unit() / m_scale * scale);
    const float avail = ImGui::GetContentRegionAvail().x;
    for (const std::string& line : {text}) {
        size_t start = 0;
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
    dim->PushClipRect(ImVec2(0, 0), screen, false);
    dim->AddRectFilled(ImVec2(0, 0), screen, IM_COL32(0, 0, 0, 140));
    dim->PopClipRect();
    ImGui::End();
    ImGui::PopStyleVar();

    const float width = std::min(screen.x * 0.94f, kPopupWidth * u);
    ImGui::SetNextWindowPos(ImVec2(screen.x * 0.5f, screen.y * 0.5f), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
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
    ImGui::SetWindowFontScale(u / m_scale);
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
    if (m_lastButtonCount > 0) m_focus = std::clamp(m_focus, 0, m_lastButtonCount - 1);
    ImGui::PopFont();
    ImGui::End();
    ImGui::PopStyleColor(3);
    ImGui::PopStyleVar(5);
}

void PopupView::DrawStageSelect() {
    auto* popup = UIManager::instance()->GetPopup<UIPopup_StageSelect>();
    if (!popup) return;
    const float u = Unit();
    Title(Word(WordIds::StageSelectTitle));
    for (UIItem_StageSelect& row : popup->m_uIItemStageSelects) {
        std::string label;
        ImVec4 colour = kLocked;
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
        m_font.AddText(label);
        ImGui::PushStyleColor(ImGuiCol_Button, colour);
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, colour);
        UIItem_StageSelect* r = &row;
        if (Button(label + "##stage" + std::to_string(row.m_no), ImVec2(-FLT_MIN, 78.0f * u)))
            m_actions.push_back([r] { r->OnClickSelect(); });
        ImGui::PopStyleColor(2);
    }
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
    auto toggle = [&](int word, bool on) {
        return Word(word) + ":  " + Word(on ? WordIds::On : WordIds::Off) + "##" + std::to_string(word);
    };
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
        int name = row.m_npcType == CharacterType::Fishing   ? WordIds::PartTimeFisher
                   : row.m_npcType == CharacterType::Cooking ? WordIds::PartTimeChef
                                                             : WordIds::PartTimeServer;
        std::string state = row.m_hiredObject ? Word(WordIds::Hired) : std::string();
        if (row.m_permanent) state += "  ·  " + Word(WordIds::Permanent);
        m_font.AddText(state);
        ImGui::PushStyleColor(ImGuiCol_Button, row.m_hiredObject ? kHere : kLocked);
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, row.m_hiredObject ? kHere : kLocked);
        UIItem_PartTime* r = &row;
        if (Button(Word(name) + "\n" + state + "##row" + std::to_string(name), ImVec2(-FLT_MIN, 78.0f * u)))
            m_actions.push_back([r] { r->OnClickHire(); });
        ImGui::PopStyleColor(2);
    }
    if (Button(Word(WordIds::Close) + "##close", ImVec2(-FLT_MIN, kButtonHeight * u)))
        m_actions.push_back([popup] { popup->OnClickExit(); });
}

bool PopupView::Star(int index, bool filled, float size) {
    ImGui::PushID(1000 + index);
    const bool focused = m_buttonCount == m_focus;
    const int mine = m_buttonCount++;
    bool pressed = ImGui::InvisibleButton("##star", ImVec2(size, size));
    ImGui::PopID();
    ImVec2 a = ImGui::GetItemRectMin();
    ImVec2 c(a.x + size * 0.5f, a.y + size * 0.52f);
    ImDrawList* draw = ImGui::GetWindowDrawList();
    const float outer = size * 0.48f, inner = outer * 0.42f;
    ImVec2 pts[10];
    for (int i = 0; i < 10; ++i) {
        float ang = -kPi * 0.5f + static_cast<float>(i) * kPi / 5.0f;
        float r = i % 2 == 0 ? outer : inner;
        pts[i] = ImVec2(c.x + std::cos(ang) * r, c.y + std::sin(ang) * r);
    }
    const ImU32 colour = filled ? kStarOn : kStarOff;
    // A star is not convex: five tips around a filled middle.
    ImVec2 middle[5] = {pts[1], pts[3], pts[5], pts[7], pts[9]};
    draw->AddConvexPolyFilled(middle, 5, colour);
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
    const float size = std::min(76.0f * u, (avail - 4 * gap) / 5.0f);
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + (avail - (5 * size + 4 * gap)) * 0.5f);
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(gap, 12.0f * u));
    for (int i = 0; i < 5; ++i) {
        if (i > 0) ImGui::SameLine();
        if (Star(i, popup->m_starImages[i], size))
            m_actions.push_back([popup, i] { popup->OnClickStar(i + 1); });
    }
    ImGui::PopStyleVar();
    const ImVec2 button(-FLT_MIN, kButtonHeight * u);
    if (popup->m_submitBtn) {
        if (Button(Word(WordIds::RatingSubmit) + "##submit", button, true))
            m_actions.push_back([popup] { popup->OnClickSubmit(); });
    } else if (popup->m_unableBtn) {
        // Not pressable until a star is chosen.
        ImGui::BeginDisabled();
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
    const ImVec2 button((avail - 10.0f * u) * 0.5f, kButtonHeight * u);
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.85f, 0.30f, 0.22f, 1.0f));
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
    CenteredLine(Replace(Word(WordIds::IncomeText), "\\n", "\n"));
    ImGui::Dummy(ImVec2(0, 4.0f * u));
    CenteredLine(popup->earnedText, 2.0f);
    ImGui::Dummy(ImVec2(0, 4.0f * u));
    const ImVec2 button(-FLT_MIN, kButtonHeight * u);
    if (Button(Word(WordIds::IncomeClaim) + "   " + popup->earnedText + "##claim", button))
        m_actions.push_back([popup] { popup->OnClickExit(); });
    if (popup->adsClaimButton && Button(Word(WordIds::IncomeClaimTriple) + "   " + popup->adsEarnedText +
                                            "\n" + Word(WordIds::WatchAd) + "##triple",
                                        ImVec2(-FLT_MIN, 86.0f * u), true))
        m_actions.push_back([popup] { popup->AdsClaim(); });
}

}  // namespace sakanova::desktop
