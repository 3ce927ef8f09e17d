#pragma once
// The HUD while playing: the travel (stage select), option and employment buttons, the grid of
// timed buttons (three part-time hires and the boost), the boost's screen effect and the
// boss's interaction gauge. The in-world panels (pay panels, guide arrows, indicators) have
// controllers of their own; leaving a stage clears them through Clear.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "game/core/BuffType.h"
#include "game/core/CharacterType.h"
#include "game/ui/UIItem_GridButton.h"
#include "game/ui/UIRoot.h"

namespace sakanova {

class UIInteraction;

class UIInGame : public UIRoot {
  public:
    UIInGame();

    void Initialize() override;
    void OnEnter(const UIParams& params) override;
    // Keeps the ads-dependent buttons in step with the advertising manager.
    void Update(float deltaTime) override;
    // Leaving the stage: the gauge empties and every in-world panel is taken back.
    void Clear();

    void SetTravelBtn();
    void SetAdsButton();
    void ActivePartTimeHire();
    void SetStatePartTimeHire(CharacterType type, bool active);
    void SetPartTime(CharacterType type, float seconds);
    void SetStateBuff(BuffType type, bool active);
    void SetBuffTime(BuffType type, float seconds);
    void SetBoostEffect(bool on) { m_boostEffect = on; }
    void OnClickGridButton(GridButtonType type);

    // The three HUD buttons, each opening its popup alone.
    void OnClickStageSelect();
    void OnClickOption();
    void OnClickEmployment();

    UIInteraction* uIInteraction() const;
    UIItem_GridButton& GridButton(GridButtonType type) { return *m_gridButtons[static_cast<size_t>(type)]; }
    const UIItem_GridButton& GridButton(GridButtonType type) const {
        return *m_gridButtons[static_cast<size_t>(type)];
    }
    bool BoostEffectShown() const { return m_boostEffect; }
    bool StageSelectBtnShown() const { return m_stageSelectBtn; }
    bool OptionBtnShown() const { return m_optionBtn; }
    bool EmploymentBtnShown() const { return m_employmentBtn; }

    // The in-world panel controllers' own clears, run by Clear after the pay panels'.
    std::vector<std::function<void()>> clearHooks;

  private:
    bool m_boostEffect = false;
    bool m_stageSelectBtn = false, m_optionBtn = true, m_employmentBtn = false;
    std::array<std::unique_ptr<UIItem_GridButton>, 4> m_gridButtons;
};

}  // namespace sakanova
