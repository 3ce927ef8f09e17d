#pragma once
// Base of every interface element that floats over the restaurant: it follows a world object
// and sits at that object's point on the interface canvas (origin at the canvas centre, x
// right, y up, in the 720 × 1280 layout), plus its own offset. Elements are children of the
// global interface layer, so their transform is their canvas point and coins can fly to them.
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ReflectDecl.h"
#include "engine/scene/Transform.h"

namespace sakanova {

class UIFollow : public engine::Component {
    SAKANOVA_COMPONENT(UIFollow)
  public:
    engine::Vec2 position{0, 0};  // canvas offset from the followed point
    engine::ObjectRef<engine::Transform> target;

    static void Reflect(engine::FieldTable<UIFollow>& t);

    // Follows `followed` from now on and takes its place at once.
    virtual void Initialize(engine::Transform* followed);
    engine::Transform* Target() const { return target.Get(); }
    // Where the element is drawn, in canvas units.
    engine::Vec2 CanvasPosition() const { return m_canvasPosition; }

    void LateUpdate() override;

    // A world point on the canvas through the scene's camera; false when there is no camera.
    static bool WorldToCanvas(const engine::Vec3& world, engine::Vec2* out);
    // The canvas size (the global interface layer's), 720 × 1280 when there is none.
    static engine::Vec2 CanvasSize();
    // The object followers are placed under: the global interface layer.
    static engine::Transform* CanvasTransform();

  protected:
    // Places the element again; followers that do more override it.
    virtual void Follow();
    // The followed point on the canvas (with the offset); false without a target or camera.
    bool TargetCanvasPoint(engine::Vec2* out) const;
    void SetCanvasPosition(const engine::Vec2& p);

  private:
    engine::Vec2 m_canvasPosition{0, 0};
};

}  // namespace sakanova
