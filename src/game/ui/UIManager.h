#pragma once
// The interface's model: which screen shows, the loading gauge and open popups. The front
// end draws from it; the game only changes it.
#include <cstdint>
#include <vector>

#include "game/core/Enums.h"
#include "game/core/SingletonComponent.h"
#include "game/ui/Joystick.h"

namespace sakanova {

enum class UIType : int32_t { Loading = 0, InGame = 1 };

class UIManager : public SingletonComponent<UIManager> {
    SAKANOVA_COMPONENT(UIManager)
  public:
    void Load(std::function<void()> complete) override;
    void SetUI(UIType type);
    UIType CurrentUI() const { return m_ui; }

    // Moves the loading bar from its current fill to `fill` linearly over `seconds`.
    void SetLoadingGauge(float fill, float seconds);
    float LoadingGauge() const { return m_gauge; }
    float LoadingGaugeTarget() const { return m_gaugeTo; }

    // A front end that draws popups and lets the player close them sets this. Without one (the
    // headless game) nobody could ever close a popup that waits for the player.
    bool popupPresenter = false;

    void OpenPopup(PopupType type, std::vector<int64_t> params = {});
    void CloseAllPopup();
    PopupType OpenedPopup() const { return m_popup; }
    const std::vector<int64_t>& PopupParams() const { return m_popupParams; }

    void Update() override;

    // The movement stick, on the engine's joystick input.
    Joystick* joystick();

  private:
    UIType m_ui = UIType::Loading;
    float m_gauge = 0, m_gaugeFrom = 0, m_gaugeTo = 0;
    float m_gaugeTime = 0, m_gaugeDuration = 0;
    PopupType m_popup = PopupType::None;
    std::vector<int64_t> m_popupParams;
    Joystick m_joystick;
};

}  // namespace sakanova
