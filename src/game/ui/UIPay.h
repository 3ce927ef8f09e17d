#pragma once
// The floating price panel over a pay-to-open spot: it follows the spot, shows the price
// still to pay (or the free label at zero) and hides its body while the spot is hidden. Paid
// money flies to its money target. The front end draws it.
#include <string>

#include "game/ui/UIFollow.h"

namespace sakanova {

class UIPay : public UIFollow {
    SAKANOVA_COMPONENT(UIPay)
  public:
    UIPay() { position = engine::Vec2(0, 210); }  // above the boss standing on the spot

    int Value = 0;
    bool ShowFree = false;  // the free label shows instead of the price

    static void Reflect(engine::FieldTable<UIPay>& t);

    void Initialize(engine::Transform* followed) override;
    virtual void SetValue(int money);
    engine::Transform* MoneyTarget() const { return transform(); }
    // The panel body (m_uiObject) is shown exactly while the followed spot is.
    bool Visible() const { return m_bodyShown; }
    // The price label's text (m_valueText), shown unless the free label is.
    const std::string& ValueText() const { return m_valueText; }
    // The free label's text (m_freeText), in the current language.
    const std::string& FreeText() const { return m_freeText; }
    // A word of the language table in the current language.
    static std::string GetText(int id);

  protected:
    void Follow() override;

  private:
    bool m_bodyShown = false;
    std::string m_valueText;
    std::string m_freeText;
};

}  // namespace sakanova
