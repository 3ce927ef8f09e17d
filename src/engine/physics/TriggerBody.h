#pragma once
// What a zone notices: a sphere (or a point, radius 0) on a mover — a figure, a belt slot.
// It is on its object's layer; switched off or destroyed, it leaves every zone it was in.
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

namespace sakanova::engine {

class TriggerWorld;
template <class T>
class FieldTable;

class TriggerBody : public Component {
    SAKANOVA_COMPONENT(TriggerBody)
  public:
    Vec3 center{0, 0, 0};  // in the object's local space
    float radius = 0.0f;   // in local units, scaled by the largest scale axis; 0 is a point

    static void Reflect(FieldTable<TriggerBody>& t);

    void OnEnable() override;
    void OnDisable() override;

    Vec3 WorldCenter() const;
    float WorldRadius() const;

  private:
    TriggerWorld* m_world = nullptr;
};

}  // namespace sakanova::engine
