#pragma once
// Owns every screen of the game: the full-screen roots by game step (the loading screen, the
// in-game HUD), the popups by popup type, the money counter, the movement stick, the boss's
// interaction gauge and the developer panel. Other parts of the game never show or hide a
// screen themselves: they call SetUI, SetPopup, GetUI and GetPopup here. The front end draws
// from it; the game only changes it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "game/core/Enums.h"
#include "game/core/SingletonComponent.h"
#include "game/core/UIType.h"
#include "game/ui/Joystick.h"
#include "game/ui/UIDebug.h"
#include "game/ui/UIGlobal.h"
#include "game/ui/UIInteraction.h"
#include "game/ui/UIParams.h"
#include "game/ui/UIPopup.h"
#include "game/ui/UIRoot.h"

namespace sakanova {

class UIManager : public SingletonComponent<UIManager> {
    SAKANOVA_COMPONENT(UIManager)
  public:
    UIManager();
    ~UIManager() override;

    // Index = GameStep value: 0 the loading screen, 1 the in-game HUD.
    std::vector<std::unique_ptr<UIRoot>> uis;
    // Index = PopupType value; a value with no popup holds none and every loop skips it.
    std::vector<std::unique_ptr<UIPopup>> popups;

    // The pages the option popup's privacy button and a happy rating open.
    std::string privacyPolicyUrl = "https://sakanova.example/privacy";
    std::string storeUrl = "https://sakanova.example/store";
    // Opens an address in the player's browser; set by a front end that can. False when it
    // could not.
    std::function<bool(const std::string&)> urlOpener;
    void OpenURL(const std::string& url);

    void Load(std::function<void()> complete) override;
    // Shows the root of `step` alone and enters it; the money counter shows exactly in play.
    void SetUI(GameStep step, const UIParams& params = {});
    UIType CurrentUI() const { return m_ui; }
    // With `allOff` every popup is hidden first; None stops there. Otherwise the popup of
    // `type` shows and enters with `params`.
    void SetPopup(PopupType type, const UIParams& params, bool allOff);
    // Hides one popup, if it is shown.
    void HidePopup(PopupType type);
    bool PopupShown(PopupType type) const;
    UIPopup* Popup(PopupType type) const;

    // The first root or popup that is a T (or derives from it); none gives nullptr.
    template <class T>
    T* GetUI() const {
        for (const auto& root : uis)
            if (auto* t = dynamic_cast<T*>(root.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetPopup() const {
        for (const auto& popup : popups)
            if (auto* t = dynamic_cast<T*>(popup.get())) return t;
        return nullptr;
    }

    // The loading screen's gauge: moves from its current fill to `fill` linearly over `seconds`.
    void SetLoadingGauge(float fill, float seconds);
    float LoadingGauge() const;
    float LoadingGaugeTarget() const;

    // A front end that draws popups and lets the player close them sets this. Without one (the
    // headless game) nobody could ever close a popup that waits for the player.
    bool popupPresenter = false;

    // Shorthands: a popup alone with number parameters, and every popup closed.
    void OpenPopup(PopupType type, std::vector<int64_t> params = {});
    void CloseAllPopup() { SetPopup(PopupType::None, {}, true); }
    // The quit question's quit button: the game ends (with the quit notice, so nothing is lost).
    void QuitGame();
    // The shown popup with the highest type value, None when no popup is shown.
    PopupType OpenedPopup() const;

    // The screens' own frame work, and the back key in play: it hides the topmost shown
    // popup, or asks whether to quit.
    void Update() override;
    void BackKey();

    // The movement stick, on the engine's joystick input.
    Joystick* joystick();
    // The money counter; made with its money target on first use.
    UIGlobal* uIGlobal();
    bool UIGlobalShown() const { return m_ui == UIType::InGame && InterfaceShown(); }
    UIInteraction& uIInteraction() { return m_uIInteraction; }
    const UIInteraction& uIInteraction() const { return m_uIInteraction; }
    // The developer panel; it also says whether the rest of the interface is shown.
    UIDebug& uIDebug() { return m_uIDebug; }
    const UIDebug& uIDebug() const { return m_uIDebug; }
    bool InterfaceShown() const { return m_uIDebug.UIOnOff(); }

  private:
    // No banner is shown in this game, so the bottom marker sits at its anchor.
    void ApplyBottomInset();
    void SetUIRect(float bottom);

    UIType m_ui = UIType::Loading;
    Joystick m_joystick;
    engine::ObjectRef<UIGlobal> m_uIGlobal;
    UIInteraction m_uIInteraction;
    UIDebug m_uIDebug;
};

}  // namespace sakanova
