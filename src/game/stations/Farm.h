#pragma once
// A farm field: crops at fixed places grow by themselves and, once ripe, are offered to
// carriers through the field's pile. A carrier takes a fresh copy of a ripe crop and the crop
// in the field starts growing again.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ReflectDecl.h"

namespace sakanova {

class PickupObject;
class FarmObjectStack;

class Farm : public engine::Component {
    SAKANOVA_COMPONENT(Farm)
  public:
    std::vector<engine::ObjectRef<PickupObject>> m_crops;
    engine::ObjectRef<FarmObjectStack> m_farmStack;
    float m_growUpTime = 10;  // seconds a crop takes to ripen
    bool m_init = false;

    FarmObjectStack* FarmStack() const;
    // Readies the pile with this field's harvest; the kinds then set their crops growing.
    virtual void Initialize();
    // The crop is ripe: it joins the pile where it stands.
    virtual void GrowUp(PickupObject* crop);
    // A carrier took the crop's copy (the pile's harvest callback).
    virtual void Pickup(PickupObject* crop) { (void)crop; }

    int CropIndex(const PickupObject* crop) const;
    // A field set to ripen in no time grows nothing to watch: its crops are ripe at once.
    bool RipeAtOnce() const { return !(m_growUpTime > 0); }

    void OnEnable() override;
    void OnDestroy() override;

    static void Reflect(engine::FieldTable<Farm>& t);

  protected:
    // The boost factor changed.
    virtual void SetSpeed(float speed) { (void)speed; }
    // Says once that the field's grow time is 0.
    void LogRipeAtOnce();

  private:
    bool m_ripeAtOnceLogged = false;
};

}  // namespace sakanova
