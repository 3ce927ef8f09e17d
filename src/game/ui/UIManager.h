#pragma once
// The interface's model: which screen shows, the loading gauge, open popups, the money
// counter and the boss's interaction gauge. The front end draws from it; the game only
// changes it.
#include <cstdint>
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "game/core/Enums.h"
#include "game/core/SingletonComponent.h"
#include "game/core/UIType.h"
#include "game/ui/Joystick.h"
#include "game/ui/UIDebug.h"
#include "game/ui/UIGlobal.h"
#include "game/ui/UIInteraction.h"

namespace sakanova {

class UIManager : public SingletonComponent<UIManager> {
    SAKANOVA_COMPONENT(UIManager)
  public:
    void Load(std::function<void()> complete) override;
    // Shows the screen of `type`; the money counter shows exactly in play, and entering play
    // starts the interaction gauge empty and hidden.
    void SetUI(UIType type);
    UIType CurrentUI() const { return m_ui; }

    // Moves the loading bar from its current fill to `fill` linearly over `seconds`.
    void SetLoadingGauge(float fill, float seconds);
    float LoadingGauge() const { return m_gauge; }
    float LoadingGaugeTarget() const { return m_gaugeTo; }

    // A front end that draws popups and lets the player close them sets this. Without one (the
    // headless game) nobody could ever close a popup that waits for the player.
    bool popupPresenter = false;

    // Every popup opens alone. The quit question notes the moment it was asked as the stage's
    // last visit, so offline earnings count from there even if the player stays.
    void OpenPopup(PopupType type, std::vector<int64_t> params = {});
    void CloseAllPopup();
    // The quit question's quit button: the game ends (with the quit notice, so nothing is lost).
    void QuitGame();
    PopupType OpenedPopup() const { return m_popup; }
    const std::vector<int64_t>& PopupParams() const { return m_popupParams; }

    // The loading bar, and the back key in play: it closes the open popup, or asks whether to quit.
    void Update() override;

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
    UIType m_ui = UIType::Loading;
    float m_gauge = 0, m_gaugeFrom = 0, m_gaugeTo = 0;
    float m_gaugeTime = 0, m_gaugeDuration = 0;
    PopupType m_popup = PopupType::None;
    std::vector<int64_t> m_popupParams;
    Joystick m_joystick;
    engine::ObjectRef<UIGlobal> m_uIGlobal;
    UIInteraction m_uIInteraction;
    UIDebug m_uIDebug;
};

}  // namespace sakanova
