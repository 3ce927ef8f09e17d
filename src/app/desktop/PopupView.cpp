// The popup view's frame: input, the dimmed world behind a popup and the shared button.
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

// Turns key and pad presses into commands, moves the popup highlight with them, and runs the
// actions of the buttons that were pressed. HandleEvent only queues commands; Draw empties that
// queue once a frame, has the HUD and the open popup built, then runs the closures they left in
// m_actions. The highlight moves over the button count of the previous frame, because this frame's
// buttons do not exist yet when the commands run. Button numbers each button by call order and
// compares the number with m_focus, so drawing order is highlight order.
bool PopupView::Modal() {
    UIManager* ui = UIManager::TryInstance();
    return ui && ui->CurrentUI() == UIType::InGame && ui->OpenedPopup() != PopupType::None;
}

float PopupView::Unit() const {
    return std::max(m_scale, kMinTextScale);
}

// Without a LocalizeManager the text is empty and the button is still drawn. The text goes to
// m_font before it is used; row texts that do not come through here are handed over where they are
// put together.
std::string PopupView::Word(int id) {
    LocalizeManager* loc = LocalizeManager::TryInstance();
    std::string text = loc ? loc->GetText(id) : std::string();
    m_font.AddText(text);
    return text;
}

void PopupView::HandleEvent(const SDL_Event& e) {
    // Repeats are dropped, so holding an arrow moves the highlight one step.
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
    // The swap comes before the early return, so presses made outside the in-game interface are
    // dropped instead of acting later.
    commands.swap(m_commands);
    if (!ui || ui->CurrentUI() != UIType::InGame) return;
    PopupType shown = ui->OpenedPopup();
    // A count of 0 makes Previous and Next do nothing until the new popup has been drawn once and
    // its buttons counted.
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
    // Cleared on each in-game Draw, so a Confirm that no button took does not press something in a
    // later frame.
    m_confirm = false;
    UIInGame* hud = Hud();
    // The popup type read above holds for the whole loop; a popup opened or closed by a command is
    // seen by the next Draw.
    for (Command c : commands) {
        const int n = m_lastButtonCount;
        switch (c) {
            case Command::Previous:
                // Adding n keeps the remainder from going negative: with 3 buttons and the
                // highlight on 0, (0 + 3 - 1) % 3 gives 2, the last one.
                if (n > 0) m_focus = (m_focus + n - 1) % n;
                break;
            case Command::Next:
                if (n > 0) m_focus = (m_focus + 1) % n;
                break;
            case Command::Confirm:
                // Just a flag: the press happens when the highlighted button is drawn, so a Next
                // queued after the Confirm in the same frame still moves which button is pressed.
                m_confirm = shown != PopupType::None;
                break;
            case Command::Back:
                ui->BackKey();
                break;
            case Command::Travel:
                // The letters call the model at once, before any window is built, and are ignored
                // while a popup is shown.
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
    // Set before the interface check, so Layout() matches the current window size and reports no
    // buttons when the HUD is not drawn.
    m_hudLayout = HudLayout(ImGui::GetIO().DisplaySize.x, ImGui::GetIO().DisplaySize.y, m_scale, 0, 0);
    if (ui->InterfaceShown()) {
        DrawHudButtons();
        if (shown != PopupType::None) DrawPopup(shown);
    }
    // Pressed buttons act once the frame's windows are built, so no popup changes mid-draw.
    auto actions = std::move(m_actions);
    // The actions run from the local vector, so one that added to m_actions would not disturb the
    // loop.
    m_actions.clear();
    for (auto& a : actions) a();
}

bool PopupView::Button(const std::string& label, const ImVec2& size, bool primary) {
    // A button that is left out takes no number, which moves the later ones up by one.
    const int index = m_buttonCount++;
    const bool focused = index == m_focus;
    if (primary) {
        ImGui::PushStyleColor(ImGuiCol_Button, kPrimary);
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, kPrimaryHover);
        ImGui::PushStyleColor(ImGuiCol_ButtonActive, kPrimary);
    }
    // The index is part of the ImGui id, so two buttons with the same label stay apart.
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
    // Clearing the flag lets one button take the Confirm, and a tap on that same button in the
    // same frame still counts once.
    if (focused && m_confirm) {
        m_confirm = false;
        pressed = true;
    }
    // A tap moves the highlight here, so the keys carry on from the tapped button.
    if (pressed) m_focus = index;
    return pressed;
}

}  // namespace sakanova::desktop
