/*
 * Values here are fixed at compile time or start-up and never change; the two functions hold no
 * state, so each call works from its arguments or from the live UI manager.
 */
#pragma once
// What the HUD's buttons and the popups share: the layout's sizes, the colours, the window flags
// and two small helpers. Only the desktop's popup view includes it.
#include <string>

#include <imgui.h>

#include "game/ui/UIInGame.h"
#include "game/ui/UIManager.h"

namespace sakanova::desktop::popupstyle {

inline constexpr float kPi = 3.14159265f;
// Sizes on the 720 × 1280 layout.
inline constexpr float kPopupWidth = 600.0f;
inline constexpr float kButtonHeight = 64.0f;

// ImVec4 colours hold red, green, blue and alpha from 0 to 1, while the IM_COL32 ones below pack
// bytes from 0 to 255 into one integer.
inline const ImVec4 kPopupBackground(0.08f, 0.22f, 0.35f, 1.0f);
inline const ImVec4 kButton(0.20f, 0.47f, 0.72f, 1.0f);
inline const ImVec4 kButtonHover(0.27f, 0.56f, 0.82f, 1.0f);
inline const ImVec4 kPrimary(0.96f, 0.55f, 0.16f, 1.0f);
inline const ImVec4 kPrimaryHover(1.0f, 0.64f, 0.28f, 1.0f);
inline const ImVec4 kHere(0.22f, 0.58f, 0.33f, 1.0f);
inline const ImVec4 kLocked(0.30f, 0.33f, 0.37f, 1.0f);
inline const ImVec4 kFree(0.25f, 0.68f, 0.35f, 1.0f);
inline const ImU32 kFocusRing = IM_COL32(255, 226, 90, 255);
inline const ImU32 kStarOn = IM_COL32(255, 200, 40, 255);
inline const ImU32 kStarOff = IM_COL32(70, 90, 110, 255);

inline constexpr ImGuiWindowFlags kPopupFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                                ImGuiWindowFlags_NoSavedSettings |
                                                ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoNav;
// Without NoBringToFrontOnFocus, a click on such a window would raise it over the popups. Unlike
// kPopupFlags it has no auto-resize.
inline constexpr ImGuiWindowFlags kBackFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
    ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;

// The search resumes after the inserted text, so a `with` that contains `what` is not replaced
// again: "{0}/{0}" with "12" for "{0}" becomes "12/{0}", then goes on from index 2 to give
// "12/12". `what` must not be empty, as an empty string is found at every position.
inline std::string Replace(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// Looked up afresh on each call; callers must check for nullptr, which comes back when there is no
// UI manager.
inline UIInGame* Hud() {
    UIManager* ui = UIManager::TryInstance();
    return ui ? ui->GetUI<UIInGame>() : nullptr;
}

}  // namespace sakanova::desktop::popupstyle
