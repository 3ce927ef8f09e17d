#pragma once
// The floating price panel over a pay-to-open spot: it follows the spot, shows the price
// still to pay (or "free" at zero) and hides while the spot is hidden. Paid money flies to
// its money target. The front end draws its text.
#include <string>

#include "engine/render/WorldText.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ReflectDecl.h"
#include "engine/scene/Transform.h"

namespace sakanova {

class UIPay : public engine::Component {
    SAKANOVA_COMPONENT(UIPay)
  public:
    engine::Vec3 position{0, 2.2f, 0};  // above the followed spot, in world units
    engine::ObjectRef<engine::Transform> target;
    engine::ObjectRef<engine::WorldText> m_valueText;
    int Value = 0;
    bool ShowFree = false;  // the free label shows instead of the price

    static void Reflect(engine::FieldTable<UIPay>& t);

    virtual void Initialize(engine::Transform* followed);
    virtual void SetValue(int money);
    engine::Transform* MoneyTarget() const { return transform(); }
    engine::Transform* Target() const { return target.Get(); }
    // The panel body is shown exactly while the followed spot is.
    bool Visible() const;

    void LateUpdate() override;

  protected:
    engine::WorldText* Text();
    void Place();
};

}  // namespace sakanova
